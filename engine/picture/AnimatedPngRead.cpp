/*
 * Turns an animated PNG into a list of ImageMagick images, one per frame, each the size of the
 * canvas. ReadLayout walks the chunks once and records where each frame's pixel data lies;
 * PingLayout, the limit checks and Compose then work from that layout. Compose rebuilds a frame as
 * a small PNG of its own, lets ImageMagick decode it, draws it on a shared canvas and copies the
 * canvas out. Damage and refusal travel apart: damage text keeps the frames before the break,
 * while an error Status gives up the whole picture.
 */
#include <algorithm>
#include <vector>

#include "engine/picture/AnimatedPng.h"
#include "engine/picture/PictureLimits.h"
#include "engine/picture/PngChunks.h"

namespace scalindo {
namespace {

// Each frame is decoded with the chunks before the pixel data (palette, profile, metadata):
// one larger than any colour profile or metadata block is left out rather than copied per frame.
constexpr uint32_t kMostExtraBytes = 16 << 20;
// The chunks walked: a file of countless tiny chunks is damaged, not an animation.
constexpr size_t kMostChunks = 1 << 20;

// The values are the bytes of the file's frame control chunk. ReadControl casts them straight in
// and takes the last value of each enum as the upper bound, so numbers and order must stay.
enum Dispose : uint8_t { kDisposeNone = 0, kDisposeBackground = 1, kDisposePrevious = 2 };
enum Blend : uint8_t { kBlendSource = 0, kBlendOver = 1 };

struct FrameControl {
    uint32_t width = 0, height = 0, x = 0, y = 0;
    uint16_t delayNum = 0, delayDen = 0;
    uint8_t dispose = kDisposeNone, blend = kBlendSource;
};

// Holds where the chunks lie rather than their bytes: FramePng reads the pixel data when the frame
// is decoded, so a ping does not load it.
struct ApngFrame {
    FrameControl control;
    std::vector<PngChunk> data;  // its IDAT or fdAT chunks
    bool sequenced = false;      // fdAT: each chunk's data starts with a sequence number
};

// The file's structure, read without decoding any pixel.
struct ApngLayout {
    // ReadLayout accepts it at exactly 13 bytes, which is what lets the accessors below index it
    // without checks of their own.
    std::string header;  // IHDR's data
    std::string extras;  // whole chunks before the pixel data: palette, profile, metadata
    uint32_t declaredFrames = 0;
    uint32_t plays = 0;  // 0: for ever
    std::vector<ApngFrame> frames;
    // The frames gathered before that point stay usable. OpenAnimatedPng turns this text into a
    // warning, or into the reason when no frame comes out.
    std::string damage;  // where the walk stopped early
    uint32_t Width() const { return ReadNumber32(header, 0); }
    uint32_t Height() const { return ReadNumber32(header, 4); }
    int Depth() const { return static_cast<unsigned char>(header[8]); }
    int ColourType() const { return static_cast<unsigned char>(header[9]); }
};

// False unless the rectangle is non-empty and inside the canvas, which Compose relies on when it
// places frames. The fields start at byte 4, after the chunk's sequence number.
bool ReadControl(const std::string& data, const ApngLayout& layout, FrameControl& control) {
    if (data.size() != 26) {
        return false;
    }
    control.width = ReadNumber32(data, 4);
    control.height = ReadNumber32(data, 8);
    control.x = ReadNumber32(data, 12);
    control.y = ReadNumber32(data, 16);
    control.delayNum = ReadNumber16(data, 20);
    control.delayDen = ReadNumber16(data, 22);
    control.dispose = static_cast<uint8_t>(data[24]);
    control.blend = static_cast<uint8_t>(data[25]);
    // Summed in 64 bits, since the file chooses both numbers: x = 4294967295 with width 2 would
    // wrap to 1 in 32 bits and pass as inside the canvas.
    const uint64_t right = uint64_t{control.x} + control.width;
    const uint64_t bottom = uint64_t{control.y} + control.height;
    return control.width > 0 && control.height > 0 && right <= layout.Width() &&
           bottom <= layout.Height() && control.dispose <= kDisposePrevious &&
           control.blend <= kBlendOver;
}

// One chunk of the walk; false when the walk ends (or a refusal is set in `why`).
bool TakeChunk(int descriptor, const PngChunk& chunk, ApngLayout& layout, bool& pixelsSeen,
               Status& why) {
    std::string data;
    const bool small = chunk.type == "acTL" || chunk.type == "fcTL";
    // These two are read during the walk because the layout depends on them; for pixel data the
    // chunk's place is enough.
    if (small && !ReadChunkData(descriptor, chunk, data)) {
        layout.damage = "its " + chunk.type + " chunk is damaged";
        return false;
    }
    if (chunk.type == "acTL") {
        layout.declaredFrames = ReadNumber32(data, 0);
        layout.plays = ReadNumber32(data, 4);
        // Refuses on the declared count alone, before the frames are walked. Setting `why` instead
        // of `damage` makes ReadLayout drop the whole picture.
        if (layout.declaredFrames > kMaxPictureFrames) {
            why = Status::Error(TooManyFramesText());
            return false;
        }
    } else if (chunk.type == "fcTL") {
        ApngFrame frame;
        if (!ReadControl(data, layout, frame.control)) {
            layout.damage = "a frame lies outside the picture";
            return false;
        }
        // Counted again here, because a file may declare few frames and still carry many frame
        // controls.
        if (layout.frames.size() >= kMaxPictureFrames) {
            why = Status::Error(TooManyFramesText());
            return false;
        }
        layout.frames.push_back(frame);
    } else if (chunk.type == "IDAT") {
        // The first picture belongs to the animation only when a frame control came first.
        if (!pixelsSeen && layout.frames.size() == 1) {
            // With fcTL IDAT IDAT fcTL fdAT, both IDAT chunks go to frame 0 and the fdAT to frame
            // 1. With IDAT fcTL fdAT, the IDAT picture is a stand-alone one for plain readers and
            // is skipped, so the fdAT is frame 0.
            layout.frames.back().data.push_back(chunk);
        } else if (pixelsSeen && !layout.frames.empty() && !layout.frames.back().sequenced) {
            layout.frames.back().data.push_back(chunk);
        }
        pixelsSeen = true;
    } else if (chunk.type == "fdAT") {
        // The length test keeps room for the sequence number that FramePng cuts off with
        // substr(4), which throws on shorter data. A frame that began with IDAT takes no fdAT, as
        // `sequenced` holds for all of a frame's chunks.
        if (layout.frames.empty() || chunk.length < 4 ||
            (!layout.frames.back().data.empty() && !layout.frames.back().sequenced)) {
            layout.damage = "frame data comes without its frame";
            return false;
        }
        layout.frames.back().sequenced = true;
        layout.frames.back().data.push_back(chunk);
    } else if (!pixelsSeen && chunk.type != "IHDR" && chunk.length <= kMostExtraBytes) {
        if (ReadChunkData(descriptor, chunk, data)) {  // a damaged extra is left out
            layout.extras += MakeChunk(chunk.type.c_str(), data);
        }
    }
    return true;
}

// Fills `layout` and guarantees on success at least one frame, each with some pixel data. HasAlpha
// and Compose count on that.
Status ReadLayout(const InputFile& file, ApngLayout& layout) {
    const int descriptor = file.descriptor();
    PngChunk chunk = ChunkAt(descriptor, kPngSignatureBytes, file.size());
    if (chunk.type != "IHDR" || chunk.length != 13 ||
        !ReadChunkData(descriptor, chunk, layout.header)) {
        return Status::Error("not a readable picture: its PNG header is damaged");
    }
    bool pixelsSeen = false;
    Status why;
    for (size_t walked = 0;; ++walked) {
        chunk = ChunkAt(descriptor, chunk.next, file.size());
        if (chunk.type.empty()) {
            layout.damage = "the file ends before its last frame";
            break;
        }
        if (walked == kMostChunks) {
            layout.damage = "it has more than " + std::to_string(kMostChunks) + " chunks";
            break;
        }
        // IEND ends the walk without damage; a false TakeChunk has set either `layout.damage` or
        // `why`.
        if (chunk.type == "IEND" || !TakeChunk(descriptor, chunk, layout, pixelsSeen, why)) {
            break;
        }
    }
    if (!why.ok()) {
        return why;
    }
    // A frame without pixel data ends the animation.
    auto empty = std::find_if(layout.frames.begin(), layout.frames.end(),
                              [](const ApngFrame& frame) { return frame.data.empty(); });
    if (empty != layout.frames.end()) {
        // Later frames go too, even those with data, because each draws on what the ones before it
        // left. If frame 1 of 0, 1, 2 is empty, just frame 0 stays.
        layout.frames.erase(empty, layout.frames.end());
        if (layout.damage.empty()) {
            layout.damage = "a frame has no pixel data";
        }
    }
    if (layout.frames.empty()) {
        return Status::Error("not a readable picture: the animated PNG has no readable frame" +
                             (layout.damage.empty() ? std::string() : ": " + layout.damage));
    }
    // An earlier damage text is kept, as it tells where the walk broke. Frames beyond the declared
    // number are not cut off.
    if (layout.damage.empty() && layout.frames.size() < layout.declaredFrames) {
        layout.damage = "it has fewer frames than it declares";
    }
    return Status::Ok();
}

// ImageMagick's delay: the frame's own fraction of a second (1/100 when it names none).
void SetDelay(Image* frame, const FrameControl& control, uint32_t plays) {
    // A numerator of 1 over 25 shows the frame for 1/25 second; 5 over 0 becomes 5/100.
    frame->delay = control.delayNum;
    frame->ticks_per_second = control.delayDen == 0 ? 100 : control.delayDen;
    frame->iterations = plays;
}

// Transparency shows somewhere: the pixels have alpha, or the canvas's own transparency shows
// around a first frame smaller than it or where a frame is cleared.
bool HasAlpha(const ApngLayout& layout) {
    const int type = layout.ColourType();
    // PNG colour types 4 and 6 are grey and RGB with an alpha channel; tRNS gives transparency to
    // the other types.
    if (type == 4 || type == 6 || layout.extras.find("tRNS") != std::string::npos) {
        return true;
    }
    const FrameControl& first = layout.frames.front().control;
    // Comparing sizes is enough: ReadControl keeps the frame inside the canvas, so one of full
    // size must sit at 0, 0.
    if (first.width != layout.Width() || first.height != layout.Height()) {
        return true;
    }
    return std::any_of(layout.frames.begin(), layout.frames.end(), [](const ApngFrame& frame) {
        return frame.control.dispose == kDisposeBackground;
    });
}

// One empty frame per frame: what a ping of an ordinary picture tells.
ImagePtr PingLayout(const ApngLayout& layout) {
    ImageInfoPtr info = NewImageInfo();
    ImagePtr list;
    for (const ApngFrame& frame : layout.frames) {
        Image* image = AcquireImage(info.get());
        // The canvas size, not the frame's own, since Compose hands out full canvases and the
        // limit checks on this list must count those.
        image->columns = layout.Width();
        image->rows = layout.Height();
        image->page.width = layout.Width();
        image->page.height = layout.Height();
        image->depth = static_cast<size_t>(layout.Depth());
        image->matte = HasAlpha(layout) ? MagickTrue : MagickFalse;
        const int type = layout.ColourType();
        image->colorspace = type == 0 || type == 4 ? GRAYColorspace : sRGBColorspace;
        image->storage_class = type == 3 ? PseudoClass : DirectClass;
        image->ping = MagickTrue;
        CopyMagickString(image->magick, "APNG", MaxTextExtent);
        SetDelay(image, frame.control, layout.plays);
        // AppendImageToList may set the list's head, so ownership is lifted out of the smart
        // pointer for the call and then given back.
        Image* raw = list.release();
        AppendImageToList(&raw, image);
        list.reset(raw);
    }
    return list;
}

// The frame as a PNG of its own: the header with the frame's size, the extras, its pixels.
bool FramePng(int descriptor, const ApngLayout& layout, const ApngFrame& frame, std::string& png) {
    std::string header = layout.header;
    // Drops the old width and height, 8 of the 13 bytes. The 5 left (depth, colour type,
    // compression, filter, interlace) hold for each frame; a 20 by 10 frame of a 100 by 50 canvas
    // gets a header saying 20 by 10.
    header.replace(0, 8, std::string());
    std::string sides;
    AppendNumber32(sides, frame.control.width);
    AppendNumber32(sides, frame.control.height);
    png.assign(kPngSignature, kPngSignatureBytes);
    png += MakeChunk("IHDR", sides + header) + layout.extras;
    for (const PngChunk& chunk : frame.data) {
        std::string data;
        if (!ReadChunkData(descriptor, chunk, data)) {
            return false;
        }
        // An fdAT chunk is an IDAT chunk with 4 bytes of sequence number in front: 104 bytes of
        // fdAT data become 100 of IDAT.
        png += MakeChunk("IDAT", frame.sequenced ? data.substr(4) : data);
    }
    png += MakeChunk("IEND", std::string());
    return true;
}

// Decodes one frame; none when its data is damaged, and then `damage` says how.
ImagePtr DecodeFrame(int descriptor, const ApngLayout& layout, const ApngFrame& frame,
                     std::string& damage) {
    std::string png;
    if (!FramePng(descriptor, layout, frame, png)) {
        damage = "a frame's data is damaged";
        return nullptr;
    }
    ImageInfoPtr info = NewImageInfo();
    CopyMagickString(info->magick, "PNG", MaxTextExtent);
    ExceptionPtr exception = NewException();
    ImagePtr image(BlobToImage(info.get(), png.data(), png.size(), exception.get()));
    // ImageMagick may return an image despite corrupt data, so the severity is checked as well.
    // Other warnings let the frame through.
    const bool damaged =
        exception->severity == CorruptImageWarning || exception->severity >= ErrorException;
    if (!image || damaged) {
        damage = "a frame's data is damaged";
        if (exception->reason != nullptr) {
            damage += std::string(": ") + exception->reason;
        }
        return nullptr;
    }
    return image;
}

// The animation's canvas, transparent where no frame has drawn yet.
ImagePtr NewCanvas(const ApngLayout& layout, const Image* like) {
    ExceptionPtr exception = NewException();
    // Cloned from the first decoded frame, so that the canvas, and each frame copied from it,
    // inherits that frame's profile and metadata.
    ImagePtr canvas(CloneImage(like, layout.Width(), layout.Height(), MagickTrue, exception.get()));
    if (!canvas) {
        return nullptr;
    }
    canvas->matte = MagickTrue;
    // Must come before the fill, which paints with background_color. ClearRegion's clones inherit
    // this colour from the canvas as well.
    canvas->background_color.opacity = TransparentOpacity;
    SetImageBackgroundColor(canvas.get());
    canvas->page = RectangleInfo{layout.Width(), layout.Height(), 0, 0};
    return canvas;
}

// Over lets the canvas show through transparent pixels of the frame; Copy replaces colour and
// alpha alike, so a transparent pixel there clears what was beneath it.
void Draw(Image* canvas, const Image* frame, const FrameControl& control, bool blend) {
    CompositeImage(canvas, blend ? OverCompositeOp : CopyCompositeOp, frame,
                   static_cast<ssize_t>(control.x), static_cast<ssize_t>(control.y));
}

// Clears the frame's rectangle to transparent.
void ClearRegion(Image* canvas, const FrameControl& control) {
    ExceptionPtr exception = NewException();
    ImagePtr clear(CloneImage(canvas, control.width, control.height, MagickTrue, exception.get()));
    if (clear) {
        SetImageBackgroundColor(clear.get());
        // Drawn without blending, because transparent pixels laid over the canvas would leave it
        // unchanged.
        Draw(canvas, clear.get(), control, false);
    }
}

// Draws every frame in turn; stops at the first damaged frame.
ImagePtr Compose(const InputFile& file, const ApngLayout& layout, bool firstOnly,
                 std::string& damage) {
    ImagePtr composed, canvas;
    ExceptionPtr exception = NewException();
    for (size_t n = 0; n < layout.frames.size(); ++n) {
        const ApngFrame& frame = layout.frames[n];
        ImagePtr pixels = DecodeFrame(file.descriptor(), layout, frame, damage);
        if (!pixels || (!canvas && !(canvas = NewCanvas(layout, pixels.get())))) {
            break;
        }
        // The first frame has nothing before it to go back to.
        uint8_t dispose = frame.control.dispose;
        // Before the first frame the canvas is wholly transparent, so clearing the frame's
        // rectangle gives the same result as going back, without a saved copy.
        if (n == 0 && dispose == kDisposePrevious) {
            dispose = kDisposeBackground;
        }
        ImagePtr before;
        if (dispose == kDisposePrevious) {
            // Saved before drawing, as Draw changes the canvas itself. A size of 0 by 0 asks
            // CloneImage for a full copy of the pixels.
            before.reset(CloneImage(canvas.get(), 0, 0, MagickTrue, exception.get()));
        }
        Draw(canvas.get(), pixels.get(), frame.control, frame.control.blend == kBlendOver);
        // Copied after drawing and before disposal, since disposal shapes only what the next frame
        // starts from. A frame with background disposal is thus seen whole here, and its rectangle
        // is empty when the next one is drawn.
        Image* shown = CloneImage(canvas.get(), 0, 0, MagickTrue, exception.get());
        if (shown == nullptr) {
            break;
        }
        SetDelay(shown, frame.control, layout.plays);
        shown->matte = HasAlpha(layout) ? MagickTrue : MagickFalse;  // as the ping said
        Image* raw = composed.release();
        AppendImageToList(&raw, shown);
        composed.reset(raw);
        if (firstOnly) {
            break;
        }
        if (dispose == kDisposeBackground) {
            ClearRegion(canvas.get(), frame.control);
        } else if (dispose == kDisposePrevious && before) {
            canvas = std::move(before);
        }
    }
    return composed;
}

}  // namespace

bool IsAnimatedPng(int descriptor, uint64_t fileSize) {
    PngChunk chunk = ChunkAt(descriptor, kPngSignatureBytes, fileSize);
    // The walk is bounded, so that a file of many small chunks cannot hold up the format check;
    // with no acTL among the first 1000 chunks it counts as not animated.
    for (int n = 0; !chunk.type.empty() && n < 1000; ++n) {
        if (chunk.type == "acTL") {
            return true;
        }
        if (chunk.type == "IDAT" || chunk.type == "IEND") {
            return false;
        }
        chunk = ChunkAt(descriptor, chunk.next, fileSize);
    }
    return false;
}

namespace {

// Returns the empty picture, so that a caller can report and leave in one statement; `report` may
// be null.
ImagePtr Refused(OpenReport* report, const Status& why) {
    if (report != nullptr) {
        report->reason = why.message();
    }
    return nullptr;
}

}  // namespace

ImagePtr OpenAnimatedPng(const InputFile& file, const OpenRequest& request, OpenReport* report) {
    ApngLayout layout;
    if (Status read = ReadLayout(file, layout); !read.ok()) {
        return Refused(report, read);
    }
    ImagePtr pinged = PingLayout(layout);
    // Comes before the ping returns, so a ping is refused for its declared size just as a read is.
    if (Status refusal = CheckDeclaredSize(pinged.get(), file.size(), "PNG"); !refusal.ok()) {
        return Refused(report, refusal);
    }
    if (request.mode == OpenMode::Ping) {
        return pinged;
    }
    const bool firstOnly = request.mode == OpenMode::ReadFirstFrame;
    // Judged from the empty frames, before any pixel is decoded.
    if (Status refusal = CheckMemoryNeed(pinged.get(), "PNG", firstOnly, 0, 0); !refusal.ok()) {
        return Refused(report, refusal);
    }
    pinged.reset();
    std::string broken = layout.damage;
    // `broken` starts as the walk's damage; a frame that fails to decode replaces it, as that is
    // where the frames handed out really end.
    ImagePtr frames = Compose(file, layout, firstOnly, broken);
    if (!frames) {
        return Refused(report, Status::Error("not a readable picture: " + broken));
    }
    // No warning when the first frame alone was asked for: it was decoded, and the damage lies
    // elsewhere in the file.
    if (!firstOnly && !broken.empty() && report != nullptr) {
        report->warning = "the picture is damaged: " + broken;
    }
    return frames;
}

}  // namespace scalindo
