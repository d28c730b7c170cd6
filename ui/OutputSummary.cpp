/*
 * Turns an output recipe into the short text that lists of outputs show. OutputSummary gathers
 * format, size, quality, byte limit and name template in that order, joins them with commas and
 * puts the label in front. The size text comes from the recipe's own size rule where it has one,
 * otherwise from the resize fields of its shape. Nothing is stored here; each call works from its
 * arguments alone.
 */
#include "ui/OutputSummary.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "engine/record/OutputFormats.h"

namespace scalindo::ui {
namespace {

QString Said(const char* text) {
    return QCoreApplication::translate("Window", text);
}

QString FormatSummary(const OutputShape& shape) {
    const OutputFormat* format = FindOutputFormat(shape.nFormat);
    // An id that FindOutputFormat does not know reads the same as no format change.
    if (shape.bChangeFormat == 0 || format == nullptr) {
        return QCoreApplication::translate("Window", "original format");
    }
    return QString::fromStdString(ExtensionText(*format)).toUpper();
}

QString Box(int width, int height) {
    return QStringLiteral("%1 \u00D7 %2").arg(width).arg(height);
}

QString RecordSize(const OutputShape& shape) {
    if (shape.bResize == 0) {
        return QCoreApplication::translate("Window", "original size");
    }
    if (shape.nResizeMode == kResizePercent) {
        // The scale is a fraction, shown with four significant digits in the locale's number
        // style: 0.5 gives 50%, 0.3333 gives 33.33%.
        return QLocale().toString(double(shape.fScale) * 100, 'g', 4) + QLatin1Char('%');
    }
    return Box(shape.nWidth, shape.nHeight);
}

QString Kilobytes(int64_t bytes) {
    // Rounds up, so a small limit never reads as 0 KB: 1 byte gives 1, 1024 gives 1, 1025 gives 2.
    return QCoreApplication::translate("Window", "at most %1 KB").arg((bytes + 1023) / 1024);
}

}  // namespace

QString GravityText(Gravity gravity) {
    // The enum value is the index, so this order must match that of Gravity, and a new placement
    // needs its name here.
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("Window", "centre"),       QT_TRANSLATE_NOOP("Window", "top"),
        QT_TRANSLATE_NOOP("Window", "top right"),    QT_TRANSLATE_NOOP("Window", "right"),
        QT_TRANSLATE_NOOP("Window", "bottom right"), QT_TRANSLATE_NOOP("Window", "bottom"),
        QT_TRANSLATE_NOOP("Window", "bottom left"),  QT_TRANSLATE_NOOP("Window", "left"),
        QT_TRANSLATE_NOOP("Window", "top left"),     QT_TRANSLATE_NOOP("Window", "subject"),
    };
    return Said(kNames[static_cast<size_t>(gravity)]);
}

QString SizeSummary(const OutputRecipe& recipe) {
    const SizeRule& size = recipe.picture.size;
    switch (size.kind) {
        case SizeRuleKind::LongEdge:
            return QCoreApplication::translate("Window", "longest edge %1").arg(size.width);
        case SizeRuleKind::ShortEdge:
            return QCoreApplication::translate("Window", "shortest edge %1").arg(size.width);
        case SizeRuleKind::Fill:
            return QCoreApplication::translate("Window", "fill %1, %2")
                .arg(Box(size.width, size.height), GravityText(recipe.picture.crop));
        // No rule of its own: the shape decides below.
        case SizeRuleKind::Record:
            break;
    }
    return RecordSize(recipe.shape);
}

QString OutputSummary(const OutputRecipe& recipe) {
    const ConvertOptions& picture = recipe.picture;
    QStringList parts{FormatSummary(recipe.shape), SizeSummary(recipe)};
    if (picture.quality > 0) {
        parts << QCoreApplication::translate("Window", "quality %1").arg(picture.quality);
    }
    if (picture.maxBytes > 0) {
        parts << Kilobytes(picture.maxBytes);
    }
    parts << QString::fromStdString(picture.name);
    const QString line = parts.join(QStringLiteral(", "));
    // Joined with + rather than arg(), so a % in the label or name stays plain text.
    return picture.label.empty()
               ? line
               : QString::fromStdString(picture.label) + QStringLiteral(": ") + line;
}

QString OutputCountText(size_t outputs) {
    if (outputs <= 1) {
        return {};
    }
    return QCoreApplication::translate("Window", "Outputs per file: %1").arg(outputs);
}

}  // namespace scalindo::ui
