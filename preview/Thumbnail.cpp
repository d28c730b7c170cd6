#include "preview/Thumbnail.h"

#include <cstdio>

#include "engine/picture/Magick.h"

namespace scalindo {
namespace {

// Detaches the first frame of a list, releasing the others: the preview shows only it.
ImagePtr FirstFrameOnly(ImagePtr image) {
    if (image && GetNextImageInList(image.get()) != nullptr) {
        Image* rest = SplitImageList(image.get());
        DestroyImageList(rest);
    }
    return image;
}

// The thumbnail of exactly `size`, or the image itself when it already has that size.
ImagePtr Shrink(ImagePtr image, Size size) {
    if (static_cast<int64_t>(image->columns) == size.cx &&
        static_cast<int64_t>(image->rows) == size.cy) {
        return image;
    }
    ExceptionPtr exception = NewException();
    return ImagePtr(ThumbnailImage(image.get(), static_cast<size_t>(size.cx),
                                   static_cast<size_t>(size.cy), exception.get()));
}

// Lays the image over an opaque grey canvas of its size; the canvas takes its place.
ImagePtr Flatten(ImagePtr image) {
    ImageInfoPtr info = NewImageInfo();
    if (!info) {
        return nullptr;
    }
    char text[MaxTextExtent];
    std::snprintf(text, sizeof text, "%zux%zu", image->columns, image->rows);
    (void)CloneString(&info->size, text);
    std::snprintf(text, sizeof text, "xc:#%2X%2X%2X", kPreviewGrey, kPreviewGrey, kPreviewGrey);
    CopyMagickString(info->filename, text, MaxTextExtent);
    ExceptionPtr exception = NewException();
    ImagePtr canvas(ReadImage(info.get(), exception.get()));
    if (!canvas || canvas->columns != image->columns || canvas->rows != image->rows) {
        return nullptr;
    }
    if (CompositeImage(canvas.get(), AtopCompositeOp, image.get(), 0, 0) != MagickTrue) {
        return nullptr;
    }
    return canvas;
}

// Copies the pixels into a 32-bit top-down picture, each 16-bit sample scaled to 8 bits.
QImage ToPicture(Image* image) {
    const int width = static_cast<int>(image->columns);
    const int height = static_cast<int>(image->rows);
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull()) {
        return {};
    }
    for (int y = 0; y < height; ++y) {
        const PixelPacket* pixels =
            GetVirtualPixels(image, 0, y, image->columns, 1, &image->exception);
        if (pixels == nullptr) {
            return {};
        }
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x] = qRgb(ScaleQuantumToChar(GetPixelRed(pixels + x)),
                          ScaleQuantumToChar(GetPixelGreen(pixels + x)),
                          ScaleQuantumToChar(GetPixelBlue(pixels + x)));
        }
    }
    return picture;
}

}  // namespace

std::optional<PreviewPicture> RenderThumbnail(const std::string& path, const Box& box) {
    if (box.Width() <= 0 || box.Height() <= 0) {
        return std::nullopt;  // nowhere to draw
    }
    // The size first, so that the decoder can be told how much it needs.
    ImagePtr probe = OpenImage(path, {OpenMode::Ping});
    if (!probe) {
        return std::nullopt;
    }
    const Size original{static_cast<int32_t>(probe->columns), static_cast<int32_t>(probe->rows)};
    probe.reset();
    const FitResult fit = ShrinkToFit(original, box);
    if (fit.size.cx <= 0 || fit.size.cy <= 0) {
        return std::nullopt;
    }

    // Twice the thumbnail keeps it sharp; only the JPEG decoder takes the hint, and it never
    // decodes below it. An image that already fits is read as it is.
    OpenRequest request{OpenMode::ReadFirstFrame, 0, 0};
    if (fit.changed) {
        request.hintWidth = 2 * static_cast<size_t>(fit.size.cx);
        request.hintHeight = 2 * static_cast<size_t>(fit.size.cy);
    }
    ImagePtr image = OpenImage(path, request);
    image = FirstFrameOnly(std::move(image));
    if (!image) {
        return std::nullopt;
    }
    // A hinted decode is smaller than the original but at least twice the thumbnail. An
    // image read in full that no longer has the pinged size changed in between: fit it anew.
    const Size read{static_cast<int32_t>(image->columns), static_cast<int32_t>(image->rows)};
    Size size = fit.size;
    if (!fit.changed && read != original) {
        size = ShrinkToFit(read, box).size;
    }
    if (read != size) {
        image = Shrink(std::move(image), size);
        if (!image) {
            return std::nullopt;
        }
    }
    // Grey, CMYK, Lab, ... pictures: the pixel copy below reads red, green and blue.
    if (image->colorspace != sRGBColorspace && image->colorspace != RGBColorspace) {
        if (TransformImageColorspace(image.get(), sRGBColorspace) != MagickTrue) {
            return std::nullopt;
        }
    }
    if (image->matte == MagickTrue) {
        image = Flatten(std::move(image));
        if (!image) {
            return std::nullopt;
        }
    }
    PreviewPicture result;
    result.picture = ToPicture(image.get());
    if (result.picture.isNull()) {
        return std::nullopt;
    }
    result.placement = CenterInBox(size, box);
    return result;
}

}  // namespace scalindo
