#include "engine/picture/CropStep.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace scalindo {
namespace {

Size FrameSize(const Image* frame) {
    return {static_cast<int32_t>(frame->columns), static_cast<int32_t>(frame->rows)};
}

struct Rgb8 {
    int r, g, b;
};

// 8-bit RGB of a pixel; CMYK samples (the cut comes before any colour conversion) are turned
// into RGB the simple way, which is enough to weigh them.
Rgb8 PixelRgb(const Image* frame, const PixelPacket* p, const IndexPacket* black, size_t x) {
    Rgb8 rgb{ScaleQuantumToChar(GetPixelRed(p)), ScaleQuantumToChar(GetPixelGreen(p)),
             ScaleQuantumToChar(GetPixelBlue(p))};
    if (frame->colorspace == CMYKColorspace && black != nullptr) {
        int k = 255 - ScaleQuantumToChar(GetPixelIndex(black + x));
        rgb = {(255 - rgb.r) * k / 255, (255 - rgb.g) * k / 255, (255 - rgb.b) * k / 255};
    }
    return rgb;
}

// A common rule for skin in RGB: reddish, not grey, neither too dark nor washed out.
bool IsSkinTone(Rgb8 c) {
    int lowest = std::min({c.r, c.g, c.b});
    int highest = std::max({c.r, c.g, c.b});
    return c.r > 95 && c.g > 40 && c.b > 20 && c.r > c.g && c.r > c.b && highest - lowest > 15 &&
           std::abs(c.r - c.g) > 15;
}

// What the weighing needs of one row of pixels, one byte a pixel each.
struct Row {
    std::vector<uint8_t> luma;        // for the edges
    std::vector<uint8_t> saturation;  // highest minus lowest sample
    std::vector<uint8_t> skin;        // 1 for a skin tone
    std::vector<uint8_t> alpha;       // 255 opaque: a transparent pixel weighs nothing
};

bool ReadRow(const Image* frame, ssize_t y, Row& row, ExceptionInfo* exception) {
    const size_t width = frame->columns;
    row.luma.resize(width);
    row.saturation.resize(width);
    row.skin.resize(width);
    row.alpha.assign(width, 255);
    const PixelPacket* pixels = GetVirtualPixels(frame, 0, y, width, 1, exception);
    if (pixels == nullptr) {
        return false;
    }
    const IndexPacket* black = GetVirtualIndexQueue(frame);
    for (size_t x = 0; x < width; ++x) {
        Rgb8 c = PixelRgb(frame, pixels + x, black, x);
        row.luma[x] = static_cast<uint8_t>((c.r * 77 + c.g * 150 + c.b * 29) >> 8);
        row.saturation[x] =
            static_cast<uint8_t>(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}));
        row.skin[x] = IsSkinTone(c) ? 1 : 0;
        if (frame->matte != MagickFalse) {
            row.alpha[x] =
                static_cast<uint8_t>(255 - ScaleQuantumToChar(GetPixelOpacity(pixels + x)));
        }
    }
    return true;
}

constexpr int64_t kSkinWeight = 255;

// The picture's usual saturation and skin weight, the medians: colour or skin stands out only
// above what most of the picture has (a saturated sky is background, not subject).
struct Usual {
    int64_t saturation = 0;
    int64_t skin = 0;
};

bool ReadUsual(const Image* frame, Usual& usual, ExceptionInfo* exception) {
    std::array<int64_t, 256> saturations{};
    int64_t skin = 0;
    Row row;
    for (ssize_t y = 0; y < static_cast<ssize_t>(frame->rows); ++y) {
        if (!ReadRow(frame, y, row, exception)) {
            return false;
        }
        for (size_t x = 0; x < frame->columns; ++x) {
            ++saturations[row.saturation[x]];
            skin += row.skin[x];
        }
    }
    const int64_t half = static_cast<int64_t>(frame->columns * frame->rows) / 2;
    int64_t below = 0;
    usual.saturation = 0;
    while (usual.saturation < 255 && below + saturations[usual.saturation] <= half) {
        below += saturations[usual.saturation];
        ++usual.saturation;
    }
    usual.skin = skin > half ? kSkinWeight : 0;
    return true;
}

struct Profiles {
    std::vector<int64_t> columns;  // each column's weight
    std::vector<int64_t> rows;     // each row's weight
};

// One row's pixels weighed: the luminance gradient (from the rows either side), and the
// saturation and skin tones above the usual.
void WeighRow(const Row& above, const Row& row, const Row& below, const Usual& usual, size_t y,
              Profiles& sums) {
    const size_t width = row.luma.size();
    for (size_t x = 0; x < width; ++x) {
        const size_t left = x > 0 ? x - 1 : x;
        const size_t right = x + 1 < width ? x + 1 : x;
        int64_t edge = std::abs(int{row.luma[right]} - int{row.luma[left]}) +
                       std::abs(int{below.luma[x]} - int{above.luma[x]});
        int64_t colour = std::max<int64_t>(0, row.saturation[x] - usual.saturation);
        int64_t skin = std::max<int64_t>(0, row.skin[x] * kSkinWeight - usual.skin);
        int64_t weight = (edge + colour + skin) * row.alpha[x] / 255;
        sums.columns[x] += weight;
        sums.rows[y] += weight;
    }
}

// Every pixel's weight summed along both axes, three rows held at a time.
bool WeighPixels(const Image* frame, Profiles& sums) {
    ExceptionPtr exception = NewException();
    Usual usual;
    if (!ReadUsual(frame, usual, exception.get())) {
        return false;
    }
    const ssize_t height = static_cast<ssize_t>(frame->rows);
    sums = {std::vector<int64_t>(frame->columns), std::vector<int64_t>(frame->rows)};
    Row above, row, below;
    if (!ReadRow(frame, 0, row, exception.get())) {
        return false;
    }
    above = row;
    for (ssize_t y = 0; y < height; ++y) {
        if (y + 1 < height) {
            if (!ReadRow(frame, y + 1, below, exception.get())) {
                return false;
            }
        } else {
            below = row;
        }
        WeighRow(above, row, below, usual, static_cast<size_t>(y), sums);
        std::swap(above, row);
        std::swap(row, below);
    }
    return true;
}

// The start of the run of `length` with the largest sum (prefix sums); among equal sums the
// one nearest `preferred`, ImageMagick's centred offset, so a flat picture is cut as the
// command's centre gravity cuts it.
int32_t HeaviestRun(const std::vector<int64_t>& weights, int32_t length, int32_t preferred) {
    const int32_t count = static_cast<int32_t>(weights.size());
    if (length >= count) {
        return 0;
    }
    std::vector<int64_t> prefix(weights.size() + 1, 0);
    for (size_t i = 0; i < weights.size(); ++i) {
        prefix[i + 1] = prefix[i] + weights[i];
    }
    int32_t best = preferred;
    int64_t bestSum = prefix[preferred + length] - prefix[preferred];
    for (int32_t start = 0; start + length <= count; ++start) {
        int64_t sum = prefix[start + length] - prefix[start];
        bool nearer = std::abs(start - preferred) < std::abs(best - preferred);
        if (sum > bestSum || (sum == bestSum && nearer)) {
            best = start;
            bestSum = sum;
        }
    }
    return best;
}

}  // namespace

Box AttentionWindow(const Image* frame, Size size) {
    const Size whole = FrameSize(frame);
    const Box centred = GravityWindow(whole, size, Gravity::Centre);
    if (centred.Width() == whole.cx && centred.Height() == whole.cy) {
        return centred;
    }
    Profiles sums;
    if (!WeighPixels(frame, sums)) {
        return centred;
    }
    const int32_t left = HeaviestRun(sums.columns, centred.Width(), centred.left);
    const int32_t top = HeaviestRun(sums.rows, centred.Height(), centred.top);
    return {left, top, left + centred.Width(), top + centred.Height()};
}

Box CropWindow(const Image* frame, Size size, Gravity gravity) {
    if (gravity == Gravity::Attention) {
        return AttentionWindow(frame, size);
    }
    return GravityWindow(FrameSize(frame), size, gravity);
}

Status CropToWindow(ImagePtr& frame, Box window) {
    if (window.left == 0 && window.top == 0 && window.Width() == FrameSize(frame.get()).cx &&
        window.Height() == FrameSize(frame.get()).cy) {
        frame->page = RectangleInfo{frame->columns, frame->rows, 0, 0};
        return Status::Ok();
    }
    // The window is in the frame's own pixels, wherever its page placed it.
    frame->page = RectangleInfo{0, 0, 0, 0};
    const RectangleInfo area{static_cast<size_t>(window.Width()),
                             static_cast<size_t>(window.Height()), window.left, window.top};
    ExceptionPtr exception = NewException();
    Image* cut = CropImage(frame.get(), &area, exception.get());
    if (cut == nullptr) {
        const char* reason = exception->reason;
        return Status::Error(reason != nullptr ? reason : "the picture could not be cut");
    }
    frame.reset(cut);
    frame->page = RectangleInfo{frame->columns, frame->rows, 0, 0};
    return Status::Ok();
}

Status CropFrame(ImagePtr& frame, Size size, Gravity gravity) {
    return CropToWindow(frame, CropWindow(frame.get(), size, gravity));
}

}  // namespace scalindo
