/*
 * Lets the user edit the stored options and the further outputs in a modal dialog. setOptions
 * keeps a copy of the options and spreads them over the controls; options() starts from that copy
 * and overwrites what the controls hold, so a value without a control passes through unchanged. OK
 * merely closes the dialog, and the result has to be fetched with options(). The background colour
 * lives in m_backgroundText, with the button only showing it, and the first output is a picture of
 * this dialog's own values joined to a shape set from outside.
 */
#include "ui/OptionsDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/DialogLook.h"
#include "ui/DropDownList.h"
#include "ui/ModalFrame.h"
#include "ui/OutputsPart.h"

namespace scalindo::ui {
namespace {

// The choices of "When a file exists:", in the order shown.
struct RuleChoice {
    ExistsRule rule;
    const char* text;
};
// A rule handed to setOptions must have its entry here: findData gives -1 for one that is missing,
// which leaves the box without a choice, and existsRule() then reads 0.
constexpr RuleChoice kRuleChoices[] = {
    {ExistsRule::Ask, QT_TRANSLATE_NOOP("Window", "Ask")},
    {ExistsRule::Replace, QT_TRANSLATE_NOOP("Window", "Replace")},
    {ExistsRule::Skip, QT_TRANSLATE_NOOP("Window", "Skip")},
    {ExistsRule::Number, QT_TRANSLATE_NOOP("Window", "Add a number")},
};

// A square of the colour with a frame, for the colour button.
QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(FrameGrey().darker(150));
    painter.setBrush(colour);
    // A one-pixel pen draws an outline one pixel wider and higher than the given size, so 15 by 11
    // just fills the 16 by 12 pixmap.
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

}  // namespace

OptionsDialog::OptionsDialog(QWidget* parent) : QDialog(parent, kModalFrame) {
    setWindowTitle(QCoreApplication::translate("Window", "Options"));
    buildControls();
    ApplyDialogLook(this);
    // Measured after the look is applied, so that a font set there is counted.
    fitQualityField();
    // Gives the controls a defined state, so options() can be called before the caller has set
    // anything.
    setOptions(StoredOptions(), ExistsRule::Ask);
}

void OptionsDialog::fitQualityField() {
    // Wide enough for "Automatic" (in any language) and for "100", with the arrows and frame.
    const QFontMetrics metrics = m_quality->fontMetrics();
    // The wider text counts, with one average character to spare: texts of 60 and 20 pixels and a
    // character of 7 give 67. The style then adds its own parts to that.
    const int text = std::max(metrics.horizontalAdvance(m_quality->specialValueText()),
                              metrics.horizontalAdvance(QString::number(kMaxQuality))) +
                     metrics.averageCharWidth();
    QStyleOptionSpinBox option;
    option.initFrom(m_quality);
    const QSize needed = m_quality->style()->sizeFromContents(
        QStyle::CT_SpinBox, &option, QSize(text, metrics.height()), m_quality);
    m_quality->setMinimumWidth(needed.width());
}

void OptionsDialog::buildControls() {
    m_quality = new QSpinBox(this);
    m_quality->setObjectName(QStringLiteral("quality"));
    // 0 lies in the range only to stand for the automatic choice; real qualities start at 1.
    m_quality->setRange(0, kMaxQuality);
    m_quality->setSpecialValueText(
        QCoreApplication::translate("Window", "Automatic"));  // shown for 0
    m_quality->setAccelerated(true);

    m_strip = new QCheckBox(
        QCoreApplication::translate("Window", "Remove metadata (EXIF, GPS, camera serial)"), this);
    m_strip->setObjectName(QStringLiteral("strip"));

    m_background = new QPushButton(this);
    m_background->setObjectName(QStringLiteral("background"));
    // Otherwise the button would become the default one while it has the focus, and Enter would
    // open the colour chooser instead of confirming the dialog.
    m_background->setAutoDefault(false);
    connect(m_background, &QPushButton::clicked, this, &OptionsDialog::chooseBackground);

    m_srgb = new QCheckBox(QCoreApplication::translate("Window", "Convert colours to sRGB"), this);
    m_srgb->setObjectName(QStringLiteral("srgb"));

    m_exists = new QComboBox(this);
    m_exists->setObjectName(QStringLiteral("exists"));
    for (const RuleChoice& choice : kRuleChoices) {
        // The rule travels as the item's data, so the order and the wording of the choices can
        // change without changing what is read back.
        m_exists->addItem(QCoreApplication::translate("Window", choice.text),
                          static_cast<int>(choice.rule));
    }
    SetUpDropDownList(m_exists);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(QCoreApplication::translate("Window", "JPEG/WebP/AVIF quality:"), m_quality);
    form->addRow(m_strip);
    form->addRow(QCoreApplication::translate("Window", "Background for transparency:"),
                 m_background);
    form->addRow(m_srgb);
    form->addRow(QCoreApplication::translate("Window", "When a file exists:"), m_exists);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QAbstractButton* button : buttons->buttons()) {
        button->setIcon(QIcon());  // plain text, as every other button of the program
    }

    // Has to exist before the two connections below can fire, since showFirstOutput uses it.
    m_outputs = new OutputsPart(this);
    // The first row shows this dialog's own picture options as they change.
    connect(m_quality, &QSpinBox::valueChanged, this, &OptionsDialog::showFirstOutput);
    connect(m_strip, &QCheckBox::toggled, this, &OptionsDialog::showFirstOutput);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_outputs);
    layout->addSpacing(DialogUnitsY(4));
    layout->addWidget(buttons);
    // Holds the dialog at its layout's preferred size: the user cannot resize it, and it follows
    // when the outputs part needs more or less room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The box for existing files is set from `rule`; options.exists is not read here, though options()
// fills it in.
void OptionsDialog::setOptions(const StoredOptions& options, ExistsRule rule) {
    m_options = options;
    const ConvertOptions& picture = options.picture;
    // A stored quality outside the range becomes 0, the automatic choice. Passed on as it is, a
    // value too high would be clamped to the maximum instead.
    m_quality->setValue(picture.quality >= 0 && picture.quality <= kMaxQuality ? picture.quality
                                                                               : 0);
    m_strip->setChecked(picture.strip);
    m_backgroundText = QString::fromStdString(picture.background);
    showBackground();
    m_srgb->setChecked(picture.toSrgb);
    m_exists->setCurrentIndex(m_exists->findData(static_cast<int>(rule)));
    // Comes last because setting the quality and the check box above may already have run
    // showFirstOutput with the options half loaded; this call hands over the complete set.
    m_outputs->setOutputs({m_firstShape, picture}, options.moreOutputs, options.presets);
}

// The shape cannot be edited in this dialog; it is kept only to complete the first output's
// recipe.
void OptionsDialog::setFirstShape(const OutputShape& shape) {
    m_firstShape = shape;
    showFirstOutput();
}

void OptionsDialog::setExampleFile(const std::string& path) {
    m_outputs->setExampleFile(path);
}

void OptionsDialog::showFirstOutput() {
    // Goes through options() to get the picture values as the controls show them now, not as they
    // were loaded into m_options.
    m_outputs->setFirstOutput({m_firstShape, options().picture});
}

StoredOptions OptionsDialog::options() const {
    StoredOptions options = m_options;
    options.picture.quality = m_quality->value();
    options.picture.strip = m_strip->isChecked();
    options.picture.background = m_backgroundText.toStdString();
    options.picture.toSrgb = m_srgb->isChecked();
    options.exists = existsRule();
    options.moreOutputs = m_outputs->moreOutputs();
    options.presets = m_outputs->presets();
    return options;
}

ExistsRule OptionsDialog::existsRule() const {
    return static_cast<ExistsRule>(m_exists->currentData().toInt());
}

void OptionsDialog::chooseBackground() {
    const QColor chosen =
        QColorDialog::getColor(QColor::fromString(m_backgroundText), this,
                               QCoreApplication::translate("Window", "Background Colour"),
                               QColorDialog::DontUseNativeDialog);
    // A cancelled chooser returns an invalid colour; the old text then stays, even one that Qt
    // cannot read as a colour.
    if (chosen.isValid()) {
        m_backgroundText = chosen.name();  // "#rrggbb"
        showBackground();
    }
}

// Must be called after each change of m_backgroundText, as the button does not follow it by
// itself.
void OptionsDialog::showBackground() {
    // A colour name Qt does not know (ImageMagick knows more) is shown as its text alone.
    const QColor colour = QColor::fromString(m_backgroundText);
    m_background->setIcon(colour.isValid() ? Swatch(colour) : QIcon());
    m_background->setText(m_backgroundText);
}

}  // namespace scalindo::ui
