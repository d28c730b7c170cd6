#include "engine/picture/SharpenStep.h"

#include <charconv>

namespace scalindo {
namespace {

// The shortest text that reads back as `value`, whatever the locale, so the command sharpens
// by the same amount.
std::string ShortestText(double value) {
    char text[40];
    auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

}  // namespace

Status SharpenFrame(ImagePtr& frame, double amount) {
    ExceptionPtr exception = NewException();
    Image* sharpened = UnsharpMaskImage(frame.get(), kSharpenRadius, kSharpenSigma, amount,
                                        kSharpenThreshold, exception.get());
    if (sharpened == nullptr) {
        const char* reason = exception->reason;
        return Status::Error(reason != nullptr ? reason : "the picture could not be sharpened");
    }
    frame.reset(sharpened);
    return Status::Ok();
}

std::string UnsharpArgument(double amount) {
    return ShortestText(kSharpenRadius) + "x" + ShortestText(kSharpenSigma) + "+" +
           ShortestText(amount) + "+" + ShortestText(kSharpenThreshold);
}

}  // namespace scalindo
