#include "ui/OptionsDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/DialogLook.h"
#include "ui/DropDownList.h"
#include "ui/ModalFrame.h"

namespace scalindo::ui {
namespace {

// The choices of "When a file exists:", in the order shown.
struct RuleChoice {
    ExistsRule rule;
    const char* text;
};
constexpr RuleChoice kRuleChoices[] = {
    {ExistsRule::Ask, "Ask"},
    {ExistsRule::Replace, "Replace"},
    {ExistsRule::Skip, "Skip"},
    {ExistsRule::Number, "Add a number"},
};

// A square of the colour with a frame, for the colour button.
QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(FrameGrey().darker(150));
    painter.setBrush(colour);
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

}  // namespace

OptionsDialog::OptionsDialog(QWidget* parent) : QDialog(parent, kModalFrame) {
    setWindowTitle(QStringLiteral("Options"));
    buildControls();
    ApplyDialogLook(this);
    setOptions(StoredOptions(), ExistsRule::Ask);
}

void OptionsDialog::buildControls() {
    quality_ = new QSpinBox(this);
    quality_->setObjectName(QStringLiteral("quality"));
    quality_->setRange(0, kMaxQuality);
    quality_->setSpecialValueText(QStringLiteral("Automatic"));  // shown for 0
    quality_->setAccelerated(true);

    strip_ = new QCheckBox(QStringLiteral("Remove metadata (EXIF, GPS, camera serial)"), this);
    strip_->setObjectName(QStringLiteral("strip"));

    background_ = new QPushButton(this);
    background_->setObjectName(QStringLiteral("background"));
    background_->setAutoDefault(false);
    connect(background_, &QPushButton::clicked, this, &OptionsDialog::chooseBackground);

    srgb_ = new QCheckBox(QStringLiteral("Convert colours to sRGB"), this);
    srgb_->setObjectName(QStringLiteral("srgb"));

    exists_ = new QComboBox(this);
    exists_->setObjectName(QStringLiteral("exists"));
    for (const RuleChoice& choice : kRuleChoices) {
        exists_->addItem(QString::fromLatin1(choice.text), static_cast<int>(choice.rule));
    }
    SetUpDropDownList(exists_);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(QStringLiteral("JPEG/WebP/AVIF quality:"), quality_);
    form->addRow(strip_);
    form->addRow(QStringLiteral("Background for transparency:"), background_);
    form->addRow(srgb_);
    form->addRow(QStringLiteral("When a file exists:"), exists_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(DialogUnitsY(4));
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void OptionsDialog::setOptions(const StoredOptions& options, ExistsRule rule) {
    options_ = options;
    const ConvertOptions& picture = options.picture;
    quality_->setValue(picture.quality >= 0 && picture.quality <= kMaxQuality ? picture.quality
                                                                              : 0);
    strip_->setChecked(picture.strip);
    backgroundText_ = QString::fromStdString(picture.background);
    showBackground();
    srgb_->setChecked(picture.toSrgb);
    exists_->setCurrentIndex(exists_->findData(static_cast<int>(rule)));
}

StoredOptions OptionsDialog::options() const {
    StoredOptions options = options_;
    options.picture.quality = quality_->value();
    options.picture.strip = strip_->isChecked();
    options.picture.background = backgroundText_.toStdString();
    options.picture.toSrgb = srgb_->isChecked();
    options.exists = existsRule();
    return options;
}

ExistsRule OptionsDialog::existsRule() const {
    return static_cast<ExistsRule>(exists_->currentData().toInt());
}

void OptionsDialog::chooseBackground() {
    const QColor chosen = QColorDialog::getColor(QColor::fromString(backgroundText_), this,
                                                 QStringLiteral("Background Colour"),
                                                 QColorDialog::DontUseNativeDialog);
    if (chosen.isValid()) {
        backgroundText_ = chosen.name();  // "#rrggbb"
        showBackground();
    }
}

void OptionsDialog::showBackground() {
    // A colour name Qt does not know (ImageMagick knows more) is shown as its text alone.
    const QColor colour = QColor::fromString(backgroundText_);
    background_->setIcon(colour.isValid() ? Swatch(colour) : QIcon());
    background_->setText(backgroundText_);
}

}  // namespace scalindo::ui
