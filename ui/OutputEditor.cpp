/*
 * Edits one OutputRecipe in a modal dialog with three groups: format and size, encoding, and name.
 * setRecipe keeps the recipe it is given in m_given and spreads it over the controls; recipe()
 * starts from that copy and overwrites it with what the controls say, so fields without a control
 * survive, as do values the controls can only show rounded. Changes to the format, the size rule,
 * the sides, the label or the name run showExample, which builds the whole recipe again and opens
 * or closes the OK button by the result.
 */
#include "ui/OutputEditor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "engine/record/OutputFormats.h"
#include "resources/Strings.h"
#include "ui/Accessibility.h"
#include "ui/DialogLook.h"
#include "ui/DropDownList.h"
#include "ui/ModalFrame.h"
#include "ui/NameExample.h"
#include "ui/OutputSummary.h"
#include "ui/StringTableText.h"

namespace scalindo::ui {
namespace {

// The limits the options block reads back: no side, byte count or amount a user means is
// larger.
constexpr int kMaxSide = 1000000;
// 2^30 still fits an int, as a spin box requires. In bytes it is 2^40, so recipe() multiplies in
// 64 bits.
constexpr int kMaxTargetKilobytes = 1 << 30;
constexpr double kMaxSharpen = 10;
constexpr double kMaxPercent = 1000;

// The context must be the one the texts are marked with in QT_TRANSLATE_NOOP; under another
// context the lookup fails and the English text is shown.
QString Said(const char* text) {
    return QCoreApplication::translate("Window", text);
}

struct SizeChoiceText {
    SizeChoice choice;
    const char* text;
};
// The order here is the order in the box. Each row carries its enum value as item data and is
// looked up by it, so rows can be moved without changing what a choice means.
constexpr SizeChoiceText kSizeChoices[] = {
    {SizeChoice::Original, QT_TRANSLATE_NOOP("Window", "Original size")},
    {SizeChoice::Box, QT_TRANSLATE_NOOP("Window", "Within width and height")},
    {SizeChoice::Percent, QT_TRANSLATE_NOOP("Window", "Percentage")},
    {SizeChoice::LongEdge, QT_TRANSLATE_NOOP("Window", "Longest edge")},
    {SizeChoice::ShortEdge, QT_TRANSLATE_NOOP("Window", "Shortest edge")},
    {SizeChoice::Fill, QT_TRANSLATE_NOOP("Window", "Fill width and height, crop")},
};

// A gravity missing from this list could not be found by setRecipe, and the crop box would then
// stand without a selection.
constexpr Gravity kCropChoices[] = {
    Gravity::Centre, Gravity::North,     Gravity::NorthEast, Gravity::East,      Gravity::SouthEast,
    Gravity::South,  Gravity::SouthWest, Gravity::West,      Gravity::NorthWest, Gravity::Attention,
};

// The range starts at 1, so a stored side of 0 is shown as 1. recipe() takes a side back only
// under a size choice that uses it.
QSpinBox* SideBox(QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(1, kMaxSide);
    box->setAccelerated(true);
    return box;
}

// A spin box whose lowest value means "none" and says so.
template <typename Box>
Box* OffBox(QWidget* parent, const char* offText) {
    // Qt shows the special text in place of the minimum. The callers set a range that starts at 0,
    // so 0 is the value that reads as "Off" or "Automatic".
    auto* box = new Box(parent);
    box->setSpecialValueText(Said(offText));
    box->setAccelerated(true);
    return box;
}

QCheckBox* Check(QWidget* parent, const char* text) {
    return new QCheckBox(Said(text), parent);
}

QComboBox* Choices(QWidget* parent) {
    auto* box = new QComboBox(parent);
    SetUpDropDownList(box);
    return box;
}

QFormLayout* Form(QGroupBox* group) {
    auto* form = new QFormLayout(group);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return form;
}

}  // namespace

// The order matters: the controls must all exist before they are described and before setRecipe
// fills them.
OutputEditor::OutputEditor(QWidget* parent) : QDialog(parent, kModalFrame) {
    setWindowTitle(QCoreApplication::translate("Window", "Output"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // showExample switches this button, so it is fetched before the parts and their signals are
    // made.
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QAbstractButton* button : buttons->buttons()) {
        button->setIcon(QIcon());  // plain text, as every other button of the program
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildSizePart());
    layout->addWidget(buildEncodingPart());
    layout->addWidget(buildNamePart());
    layout->addSpacing(DialogUnitsY(4));
    layout->addWidget(buttons);
    // The dialog follows the size its contents ask for and cannot be resized by hand; a longer
    // example text makes it wider.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    describeControls();
    ApplyDialogLook(this);
    // Gives every control and m_given a defined state, so recipe() can be read even if no recipe
    // is ever handed in.
    setRecipe(OutputRecipe());
}

QWidget* OutputEditor::buildSizePart() {
    auto* group = new QGroupBox(QCoreApplication::translate("Window", "Format and size"), this);
    m_format = Choices(group);
    m_format->setObjectName(QStringLiteral("format"));
    // This extra row shifts the table by one: format 2 stands in row 3. setRecipe adds the 1;
    // recipe() and isJpeg() take it off again.
    m_format->addItem(QCoreApplication::translate("Window", "Original format"));
    m_format->addItems(ShownFormatNames());
    m_size = Choices(group);
    m_size->setObjectName(QStringLiteral("sizeRule"));
    for (const SizeChoiceText& choice : kSizeChoices) {
        m_size->addItem(Said(choice.text), static_cast<int>(choice.choice));
    }
    // The width box also serves the two edge choices, where it holds the single length; the height
    // box is then disabled.
    m_width = SideBox(group);
    m_height = SideBox(group);
    auto* sides = new QHBoxLayout;
    sides->addWidget(m_width);
    sides->addWidget(new QLabel(QStringLiteral("\u00D7"), group));
    sides->addWidget(m_height);
    sides->addStretch();
    m_percent = new QDoubleSpinBox(group);
    // The lowest value is one step of the two decimals, so a scale of zero cannot be entered.
    m_percent->setRange(0.01, kMaxPercent);
    m_percent->setDecimals(2);
    m_percent->setSuffix(QStringLiteral(" %"));
    m_keepAspect = Check(group, QT_TRANSLATE_NOOP("Window", "Keep &aspect ratio"));
    m_matchSides = Check(group, QT_TRANSLATE_NOOP("Window", "Match lon&g sides"));
    m_noEnlarge = Check(group, QT_TRANSLATE_NOOP("Window", "&Don't enlarge"));
    m_crop = Choices(group);
    m_crop->setObjectName(QStringLiteral("crop"));
    for (Gravity gravity : kCropChoices) {
        const QString text = gravity == Gravity::Attention
                                 ? QCoreApplication::translate("Window", "Subject (attention)")
                                 : GravityText(gravity);
        // Only the first letter is raised; the rest keeps the case of the translated text.
        m_crop->addItem(text.left(1).toUpper() + text.mid(1), static_cast<int>(gravity));
    }
    auto* checks = new QHBoxLayout;
    for (QCheckBox* check : {m_keepAspect, m_matchSides, m_noEnlarge}) {
        checks->addWidget(check);
    }
    checks->addStretch();

    QFormLayout* form = Form(group);
    form->addRow(QCoreApplication::translate("Window", "&Format:"), m_format);
    form->addRow(QCoreApplication::translate("Window", "&Size:"), m_size);
    form->addRow(QCoreApplication::translate("Window", "Pi&xels:"), sides);
    // The field of this row is a layout, for which QFormLayout sets no buddy. Without this line
    // the label's shortcut key would lead nowhere.
    static_cast<QLabel*>(form->labelForField(sides))->setBuddy(m_width);
    form->addRow(QCoreApplication::translate("Window", "P&ercentage:"), m_percent);
    form->addRow(checks);
    form->addRow(QCoreApplication::translate("Window", "&Crop:"), m_crop);
    // Connected after the boxes are filled, so adding the rows does not call handlers that use
    // controls of parts not yet built.
    connect(m_size, &QComboBox::currentIndexChanged, this, &OutputEditor::showSizeFields);
    connect(m_format, &QComboBox::currentIndexChanged, this, &OutputEditor::showFormatFields);
    for (QSpinBox* side : {m_width, m_height}) {
        connect(side, &QSpinBox::valueChanged, this, &OutputEditor::showExample);
    }
    connect(m_size, &QComboBox::currentIndexChanged, this, &OutputEditor::showExample);
    connect(m_format, &QComboBox::currentIndexChanged, this, &OutputEditor::showExample);
    return group;
}

QWidget* OutputEditor::buildEncodingPart() {
    auto* group = new QGroupBox(QCoreApplication::translate("Window", "Quality and file"), this);
    // 0 stands for the automatic quality, and setRecipe also shows it for any stored quality
    // outside 0 to kMaxQuality.
    m_quality = OffBox<QSpinBox>(group, QT_TRANSLATE_NOOP("Window", "Automatic"));
    m_quality->setRange(0, kMaxQuality);
    m_target = OffBox<QSpinBox>(group, QT_TRANSLATE_NOOP("Window", "Off"));
    m_target->setRange(0, kMaxTargetKilobytes);
    m_target->setSuffix(QStringLiteral(" KB"));
    m_sharpen = OffBox<QDoubleSpinBox>(group, QT_TRANSLATE_NOOP("Window", "Off"));
    m_sharpen->setRange(0, kMaxSharpen);
    m_sharpen->setDecimals(2);
    m_sharpen->setSingleStep(0.1);
    m_chroma = Choices(group);
    m_chroma->addItem(QCoreApplication::translate("Window", "Automatic"),
                      static_cast<int>(Chroma::Automatic));
    m_chroma->addItem(QStringLiteral("4:2:0"), static_cast<int>(Chroma::Half));
    m_chroma->addItem(QStringLiteral("4:4:4"), static_cast<int>(Chroma::Full));
    m_progressive = Check(group, QT_TRANSLATE_NOOP("Window", "&Progressive JPEG"));
    m_neverLarger = Check(group, QT_TRANSLATE_NOOP("Window", "Ne&ver larger than the original"));
    m_strip =
        Check(group, QT_TRANSLATE_NOOP("Window", "&Remove metadata (EXIF, GPS, camera serial)"));

    QFormLayout* form = Form(group);
    form->addRow(QCoreApplication::translate("Window", "&Quality:"), m_quality);
    form->addRow(QCoreApplication::translate("Window", "Size &target:"), m_target);
    form->addRow(QCoreApplication::translate("Window", "S&harpen:"), m_sharpen);
    form->addRow(QCoreApplication::translate("Window", "Chr&oma:"), m_chroma);
    form->addRow(m_progressive);
    form->addRow(m_neverLarger);
    form->addRow(m_strip);
    return group;
}

QWidget* OutputEditor::buildNamePart() {
    auto* group = new QGroupBox(QCoreApplication::translate("Window", "Name"), this);
    m_label = new QLineEdit(group);
    m_label->setObjectName(QStringLiteral("label"));
    m_name = new QLineEdit(group);
    m_name->setObjectName(QStringLiteral("nameTemplate"));
    // Room for about forty characters in the current font.
    m_name->setMinimumWidth(m_name->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    m_example = new QLabel(group);
    m_example->setObjectName(QStringLiteral("nameExample"));
    m_example->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFormLayout* form = Form(group);
    // Replaces the policy set by Form(): the text fields here take the full width, while those of
    // the other groups keep their own size.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(QCoreApplication::translate("Window", "&Label:"), m_label);
    form->addRow(QCoreApplication::translate("Window", "&Name:"), m_name);
    form->addRow(QCoreApplication::translate("Window", "Example:"), m_example);
    connect(m_name, &QLineEdit::textChanged, this, &OutputEditor::showExample);
    connect(m_label, &QLineEdit::textChanged, this, &OutputEditor::showExample);
    return group;
}

void OutputEditor::describeControls() {
    Describe(m_size, IDS_TIP_SIZE_RULE);
    Describe(m_crop, IDS_TIP_CROP);
    Describe(m_target, IDS_TIP_SIZE_TARGET);
    Describe(m_sharpen, IDS_TIP_SHARPEN);
    Describe(m_neverLarger, IDS_TIP_NEVER_LARGER);
    Describe(m_label, IDS_TIP_LABEL);
    Describe(m_name, IDS_TIP_NAME_TEMPLATE);
    Describe(m_example, IDS_TIP_NAME_EXAMPLE, IDS_NAME_NAME_EXAMPLE);
}

SizeChoice OutputEditor::sizeChoice() const {
    return static_cast<SizeChoice>(m_size->currentData().toInt());
}

// A choice without a row gives index -1, which clears the selection, so every SizeChoice used here
// needs its line in kSizeChoices.
void OutputEditor::setSizeChoice(SizeChoice choice) {
    m_size->setCurrentIndex(m_size->findData(static_cast<int>(choice)));
}

void OutputEditor::setRecipe(const OutputRecipe& recipe) {
    // Stored first, because the setters below send signals that reach showExample, and that calls
    // recipe(), which starts from m_given.
    m_given = recipe;
    const OutputShape& shape = recipe.shape;
    const ConvertOptions& picture = recipe.picture;
    const bool known = FindOutputFormat(shape.nFormat) != nullptr;
    // A format number the table does not know is shown as "Original format". Reading back then
    // clears bChangeFormat but leaves the number itself alone.
    m_format->setCurrentIndex(shape.bChangeFormat != 0 && known ? shape.nFormat + 1 : 0);

    SizeChoice choice = SizeChoice::Original;
    // A size rule of the picture options goes before the record's resize fields; those decide only
    // when the kind is Record. There bResize 0 means the original size whatever the mode says, and
    // any mode other than percent is shown as width and height.
    switch (picture.size.kind) {
        case SizeRuleKind::LongEdge:
            choice = SizeChoice::LongEdge;
            break;
        case SizeRuleKind::ShortEdge:
            choice = SizeChoice::ShortEdge;
            break;
        case SizeRuleKind::Fill:
            choice = SizeChoice::Fill;
            break;
        case SizeRuleKind::Record:
            choice = shape.bResize == 0                    ? SizeChoice::Original
                     : shape.nResizeMode == kResizePercent ? SizeChoice::Percent
                                                           : SizeChoice::Box;
            break;
    }
    const bool ownBox = picture.size.kind != SizeRuleKind::Record;
    // The sides come from wherever the rule in force keeps them. Only Fill has a height of its
    // own; the edge rules show the record's height in a disabled box.
    m_width->setValue(ownBox ? picture.size.width : shape.nWidth);
    m_height->setValue(picture.size.kind == SizeRuleKind::Fill ? picture.size.height
                                                               : shape.nHeight);
    // The record keeps a factor and the box shows percent: 0.5 becomes 50.00, and one third is
    // rounded to 33.33.
    m_percent->setValue(double(shape.fScale) * 100);
    m_keepAspect->setChecked(shape.bKeepAspect != 0);
    m_matchSides->setChecked(shape.bMatchLongSides != 0);
    m_noEnlarge->setChecked(shape.bNoEnlarge != 0);
    m_crop->setCurrentIndex(m_crop->findData(static_cast<int>(picture.crop)));

    m_quality->setValue(picture.quality >= 0 && picture.quality <= kMaxQuality ? picture.quality
                                                                               : 0);
    // Bytes are rounded up to whole kilobytes, so a small target does not read as "Off": 1 byte
    // gives 1, 1500 bytes give 2523 / 1024 = 2, and 0 stays 0. The limit is applied in 64 bits,
    // before the value is narrowed to int.
    m_target->setValue(
        static_cast<int>(std::min<int64_t>((picture.maxBytes + 1023) / 1024, kMaxTargetKilobytes)));
    m_sharpen->setValue(picture.sharpen);
    m_chroma->setCurrentIndex(m_chroma->findData(static_cast<int>(picture.chroma)));
    m_progressive->setChecked(picture.progressive);
    m_neverLarger->setChecked(picture.neverLarger);
    m_strip->setChecked(picture.strip);
    m_label->setText(QString::fromStdString(picture.label));
    m_name->setText(QString::fromStdString(picture.name));
    setSizeChoice(choice);
    // Called outright, since the boxes send no signal when the row stays the same. The last
    // example is then drawn from a completely filled dialog, not from one of the states in
    // between.
    showSizeFields();
    showFormatFields();
    showExample();
}

OutputRecipe OutputEditor::recipe() const {
    // Starting from the copy keeps whatever the branches below leave alone, such as the stored
    // format number when the original format is chosen.
    OutputRecipe recipe = m_given;
    OutputShape& shape = recipe.shape;
    ConvertOptions& picture = recipe.picture;
    const int format = m_format->currentIndex();
    shape.bChangeFormat = format > 0 ? 1 : 0;
    if (format > 0) {
        shape.nFormat = format - 1;
    }
    const SizeChoice choice = sizeChoice();
    // The edge and fill choices also count as resizing, but nResizeMode keeps its old value for
    // them because it has no number for these rules.
    shape.bResize = choice == SizeChoice::Original ? 0 : 1;
    if (choice == SizeChoice::Box || choice == SizeChoice::Percent) {
        shape.nResizeMode = choice == SizeChoice::Box ? kResizePixels : kResizePercent;
    }
    // Written for this choice alone: a longest edge of 1600 typed in the same width box must not
    // replace the record's own width.
    if (choice == SizeChoice::Box) {
        shape.nWidth = m_width->value();
        shape.nHeight = m_height->value();
    }
    // A percentage shown as it was handed in keeps its exact factor.
    const double shownPercent = std::round(double(m_given.shape.fScale) * 10000) / 100;
    // The given factor is rounded just as the box rounds it. One third gives 3333 / 100 = 33.33,
    // equal to what is shown, so the exact factor stays; after typing 33.34 the factor becomes
    // 0.3334.
    if (m_percent->value() != shownPercent) {
        shape.fScale = static_cast<float>(m_percent->value() / 100);
    }
    shape.bKeepAspect = m_keepAspect->isChecked() ? 1 : 0;
    shape.bMatchLongSides = m_matchSides->isChecked() ? 1 : 0;
    shape.bNoEnlarge = m_noEnlarge->isChecked() ? 1 : 0;

    // The other three choices keep this default rule, because their size is carried by the shape
    // fields set above.
    picture.size = SizeRule();
    if (choice == SizeChoice::LongEdge || choice == SizeChoice::ShortEdge) {
        // An edge rule has one length, so the height is 0.
        picture.size = {
            choice == SizeChoice::LongEdge ? SizeRuleKind::LongEdge : SizeRuleKind::ShortEdge,
            m_width->value(), 0};
    } else if (choice == SizeChoice::Fill) {
        picture.size = {SizeRuleKind::Fill, m_width->value(), m_height->value()};
    }
    picture.crop = static_cast<Gravity>(m_crop->currentData().toInt());
    picture.quality = m_quality->value();
    // A target shown as it was handed in keeps its exact bytes.
    if (m_target->value() != (m_given.picture.maxBytes + 1023) / 1024) {
        picture.maxBytes = int64_t{m_target->value()} * 1024;
    }
    picture.sharpen = m_sharpen->value();
    picture.chroma = static_cast<Chroma>(m_chroma->currentData().toInt());
    picture.progressive = m_progressive->isChecked();
    picture.neverLarger = m_neverLarger->isChecked();
    picture.strip = m_strip->isChecked();
    picture.label = m_label->text().trimmed().toStdString();
    const std::string name = m_name->text().toStdString();
    // A cleared field means the default template, so the example shows the default name at once.
    picture.name = name.empty() ? kDefaultNameTemplate : name;
    return recipe;
}

// The file serves the example alone and does not become part of the recipe.
void OutputEditor::setExampleFile(const std::string& path) {
    m_exampleFile = path;
    showExample();
}

// Fields that do not apply are disabled, not emptied: their values come back when the user returns
// to the earlier choice.
void OutputEditor::showSizeFields() {
    const SizeChoice choice = sizeChoice();
    const bool box = choice == SizeChoice::Box;
    const bool fill = choice == SizeChoice::Fill;
    const bool edge = choice == SizeChoice::LongEdge || choice == SizeChoice::ShortEdge;
    m_width->setEnabled(box || fill || edge);
    m_height->setEnabled(box || fill);
    m_percent->setEnabled(choice == SizeChoice::Percent);
    m_keepAspect->setEnabled(box);
    m_matchSides->setEnabled(box);
    m_noEnlarge->setEnabled(choice != SizeChoice::Original);
    m_crop->setEnabled(fill);
}

bool OutputEditor::isJpeg() const {
    const int format = m_format->currentIndex();
    // For row 0 this looks up -1, but the result is used only for rows above 0, and there only if
    // an entry was found.
    const OutputFormat* chosen = FindOutputFormat(format - 1);
    // The original format may well be JPEG: its settings stay open.
    return format <= 0 || (chosen != nullptr && ExtensionText(*chosen) == "jpg");
}

// Disabled controls keep their values, and recipe() still writes them, so trying another format
// loses no JPEG setting.
void OutputEditor::showFormatFields() {
    const bool jpeg = isJpeg();
    m_progressive->setEnabled(jpeg);
    m_chroma->setEnabled(jpeg);
}

void OutputEditor::showExample() {
    if (m_example == nullptr) {
        return;  // still being built
    }
    QString shown;
    // The example uses the same recipe() the caller will read, so it shows unsaved changes too.
    // The text is set whether or not NameExample succeeds; OK is open only when it returns true.
    const bool fits = NameExample(m_exampleFile, recipe(), shown);
    m_example->setText(shown);
    m_ok->setEnabled(fits);
}

}  // namespace scalindo::ui
