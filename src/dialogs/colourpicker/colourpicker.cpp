/*
 * Builds the picker window, runs it modally and decides which edits and which way of closing
 * count. pickColour loads a colour through Form_Load, which resets what an earlier run left, then
 * blocks in exec; m_acceptedColour stays empty unless Command1_Click fills it. Mouse, key and
 * button signals go straight to their handlers, while typed text takes a detour: an edit sets a
 * flag in m_boxEdited, and eventFilter runs the box's handler when the focus leaves. done sets
 * m_closing first, which stops that commit while the window shuts.
 */
#include "colourpicker.h"

#include "coloursurface.h"
#include "controls/clickablelabel.h"
#include "controls/controlcolours.h"
#include "controls/namedcontrol.h"
#include "controls/windowcaptions.h"
#include "engine/numbers.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "platform/prompts.h"

#include <QBitmap>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

constexpr int ClientWidth = 456;
constexpr int ClientHeight = 268;
constexpr int BoxBorder = 2;
// Reaches 10 pixels beyond the 20-pixel strip on either side: 266 to 306 around 276 to 296. Its
// top must stay equal to the strip's, since both send their mouse positions to the same handlers.
constexpr QRect ThinContainerRect(266, 4, 40, 258);
constexpr int ModeButtonTops[PickerModeCount] = {102, 122, 142, 172, 192, 212};
constexpr int SuffixTops[3] = {100, 125, 145};
// The hexadecimal box takes the slot after the number boxes in m_boxEdited, which is one element
// longer than Text1 for this reason.
constexpr int HexBoxIndex = PickerModeCount;

// Hexadecimal digits only (0-9 and A-F, no other script's digits), turned to upper case as
// they come in, typed or pasted.
class HexDigitsValidator final : public QValidator {
public:
    using QValidator::QValidator;

    // Invalid makes the line edit refuse the whole change, so pasting "12G4" inserts nothing,
    // while "ff80" arrives as "FF80". Empty text is acceptable, which lets the box be cleared.
    State validate(QString &input, int &) const override
    {
        if (std::any_of(input.cbegin(), input.cend(), [](QChar c) { return hexDigitValue(c) < 0; }))
            return Invalid;
        input = input.toUpper();
        return Acceptable;
    }
};

// The pointer over the colour box: a ring, black with a white rim so it shows on any colour.
QCursor ringCursor()
{
    // The white circle, 3 pixels wide at radius 5, covers radii 3.5 to 6.5; the black one covers
    // 4.5 to 5.5 and leaves a white pixel on both sides. The hot spot (7, 7) is the middle pixel
    // of the 15.
    QPixmap ring(15, 15);
    ring.fill(Qt::transparent);
    QPainter painter(&ring);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(QPointF(7.5, 7.5), 5, 5);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(QPointF(7.5, 7.5), 5, 5);
    painter.end();
    return QCursor(ring, 7, 7);
}

QPushButton *newButton(const char *name, const QString &text, QWidget *parent)
{
    auto *button = namedControl(new QPushButton(text, parent), name);
    // Keeps Enter in a text box from pressing OK or Cancel through the dialog's default button.
    button->setAutoDefault(false);
    return button;
}

// The two swatches and the complementary-colour command: bordered labels that act on a click.
ClickableLabel *newClickableLabel(const char *name, QWidget *parent)
{
    auto *label = namedControl(new ClickableLabel(parent), name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    plainLabel(label);
    return label;
}

QLabel *newLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

frmColourPicker::frmColourPicker(Prompts &prompts, QWidget *owner)
    : QDialog(owner)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmColourPicker"));
    setWindowTitle(QStringLiteral("Colour Picker"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(ClientWidth, ClientHeight);
    // Placing and connecting use the pointers that createControls fills, so it has to run first.
    // No colour is loaded yet; that waits for Form_Load.
    createControls();
    placeControls();
    connectControls();
}

void frmColourPicker::createControls()
{
    // Created before the strip because later siblings stack on top: the strip then gets the mouse
    // over its own area and the container gets it beside the strip.
    lblThinContainer = new ColourSurface(QSize(), 0, this);
    lblThinContainer->setObjectName(QStringLiteral("lblThinContainer"));
    picBigBox = new ColourSurface(QSize(ColourBoxSize, ColourBoxSize), BoxBorder, this);
    picBigBox->setObjectName(QStringLiteral("picBigBox"));
    picBigBox->setCursor(ringCursor());
    // Taking the focus on a click makes a text box lose it, which commits a pending edit.
    picBigBox->setFocusPolicy(Qt::ClickFocus);
    picThinBox = new ColourSurface(QSize(StripWidth, ColourBoxSize), 0, this);
    picThinBox->setObjectName(QStringLiteral("picThinBox"));
    // The strip needs the keyboard focus for its keyDown signal, and can get it by Tab as well as
    // by a click.
    picThinBox->setFocusPolicy(Qt::StrongFocus);

    Command1 = newButton("Command1", QStringLiteral("OK"), this);
    cmdCancel = newButton("cmdCancel", QStringLiteral("Cancel"), this);

    // Created before the two swatches that lie inside it, so that they stack above the frame.
    lblContainer = new QFrame(this);
    lblContainer->setObjectName(QStringLiteral("lblContainer"));
    lblContainer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblComplementaryColor = newClickableLabel("lblComplementaryColor", this);
    lblComplementaryColor->setText(QStringLiteral("C.C."));
    lblComplementaryColor->setToolTip(
        QStringLiteral("Complementary Color (adds 180\u00b0 to Hue Angle)."));
    lblNewColor = newClickableLabel("lblNewColor", this);
    lblOldColor = newClickableLabel("lblOldColor", this);

    static const char16_t *const ModeCaptions[PickerModeCount]
        = {u"H:", u"S:", u"B:", u"R:", u"G:", u"B:"};
    // The index n is also the numeric value of the PickerMode that the button selects, so the
    // order of the captions, buttons and boxes must follow that enumeration.
    for (int n = 0; n < PickerModeCount; ++n) {
        objOption[n] = new QRadioButton(QString::fromUtf16(ModeCaptions[n]), this);
        objOption[n]->setObjectName(QStringLiteral("objOption_%1").arg(n));
        Text1[n] = new QLineEdit(this);
        Text1[n]->setObjectName(QStringLiteral("Text1_%1").arg(n));
        // Lets through ASCII digits and empty text, but sets no upper limit on the number.
        Text1[n]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
        Text1[n]->setTextMargins(0, 0, 0, 0);
        Text1[n]->installEventFilter(this);
    }
    static const char16_t *const Suffixes[3] = {u"\u00b0", u"%", u"%"};
    for (int n = 0; n < 3; ++n)
        lblSuffix[n] = newLabel(
            QStringLiteral("lblSuffix_%1").arg(n), QString::fromUtf16(Suffixes[n]), this);
    Label1 = newLabel(QStringLiteral("Label1"), QStringLiteral("#"), this);
    txtHexColor = new QLineEdit(this);
    txtHexColor->setObjectName(QStringLiteral("txtHexColor"));
    txtHexColor->setMaxLength(6);
    txtHexColor->setValidator(new HexDigitsValidator(this));
    txtHexColor->installEventFilter(this);
}

void frmColourPicker::placeControls()
{
    // The border grows the widget outwards: with a 256-pixel box it starts at 2 and measures 260,
    // so the area inside the border starts at 4, level with the strip.
    picBigBox->setGeometry(
        4 - BoxBorder, 4 - BoxBorder, ColourBoxSize + 2 * BoxBorder, ColourBoxSize + 2 * BoxBorder);
    lblThinContainer->setGeometry(ThinContainerRect);
    picThinBox->setGeometry(276, 4, StripWidth, ColourBoxSize);
    Command1->setGeometry(380, 6, 71, 23);
    cmdCancel->setGeometry(380, 36, 71, 25);
    lblComplementaryColor->setGeometry(313, 8, 61, 17);
    lblContainer->setGeometry(310, 27, 66, 70);
    // The swatches touch, new above old: 29 + 33 = 62, where the second one starts.
    lblNewColor->setGeometry(313, 29, 60, 33);
    lblOldColor->setGeometry(313, 62, 60, 33);
    for (int n = 0; n < PickerModeCount; ++n) {
        objOption[n]->setGeometry(310, ModeButtonTops[n], 35, 20);
        Text1[n]->setGeometry(345, ModeButtonTops[n], 30, 20);
    }
    for (int n = 0; n < 3; ++n)
        lblSuffix[n]->setGeometry(380, SuffixTops[n], 15, 20);
    Label1->setGeometry(325, 246, 15, 20);
    txtHexColor->setGeometry(345, 242, 60, 20);
}

void frmColourPicker::connectControls()
{
    connect(Command1, &QPushButton::clicked, this, &frmColourPicker::Command1_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmColourPicker::cmdCancel_Click);
    connect(lblNewColor, &ClickableLabel::clicked, this, &frmColourPicker::lblNewColor_Click);
    connect(lblOldColor, &ClickableLabel::clicked, this, &frmColourPicker::lblOldColor_Click);
    connect(lblComplementaryColor, &ClickableLabel::clicked, this,
        &frmColourPicker::lblComplementaryColor_Click);
    for (int n = 0; n < PickerModeCount; ++n) {
        // clicked comes from the user's action and not from setChecked, so code that checks a
        // button has to call objOption_Click itself, as Form_Load does.
        connect(objOption[n], &QRadioButton::clicked, this, [this, n] { objOption_Click(n); });
        // textEdited is not emitted by setText, so values written into a box by the program do not
        // count as edits.
        connect(Text1[n], &QLineEdit::textEdited, this, [this, n] { m_boxEdited[n] = true; });
    }
    connect(txtHexColor, &QLineEdit::textEdited, this, [this] { m_boxEdited[HexBoxIndex] = true; });

    connect(picBigBox, &ColourSurface::mousePressed, this, &frmColourPicker::picBigBox_MouseDown);
    connect(picBigBox, &ColourSurface::mouseMoved, this, &frmColourPicker::picBigBox_MouseMove);
    connect(picBigBox, &ColourSurface::mouseReleased, this, &frmColourPicker::picBigBox_MouseUp);
    // Beside the strip the container takes the mouse for it; its top is level with the strip's.
    for (ColourSurface *strip : {picThinBox, lblThinContainer}) {
        connect(strip, &ColourSurface::mousePressed, this, &frmColourPicker::picThinBox_MouseDown);
        connect(strip, &ColourSurface::mouseMoved, this, &frmColourPicker::picThinBox_MouseMove);
        connect(strip, &ColourSurface::mouseReleased, this, &frmColourPicker::picThinBox_MouseUp);
    }
    connect(picThinBox, &ColourSurface::keyDown, this, &frmColourPicker::picThinBox_KeyDown);
}

std::optional<uint32_t> frmColourPicker::pickColour(uint32_t colour, int languageIndex)
{
    // The window can be run repeatedly: Form_Load empties the result, so after Cancel the return
    // value is nullopt even if an earlier run ended with OK.
    Form_Load(colour, languageIndex);
    exec();
    return m_acceptedColour;
}

void frmColourPicker::Form_Load(uint32_t pickedColour, int languageIndex)
{
    m_acceptedColour.reset();
    // done left this set when the window last closed; still set, it would keep eventFilter from
    // committing typed values.
    m_closing = false;
    m_mouseDown = false;
    m_boxEdited.fill(false);

    const PickerMode restored = pickerModeFromSetting(
        MasterQuery::setting(SettingKeys::ColourPickerOption, QStringLiteral("0")));

    m_oldColour = pickedColour;
    setBackColour(*lblOldColor, pickedColour);
    setNewColour(pickedColour);
    SplitlblNewColorToRGBboxes();
    RGBToHSB(m_newColour);
    // Cleared before objOption_Click, so that the mode starts without a marker or saved pixels
    // from an earlier run.
    m_markerPlaced = false;
    m_markerSaved = false;

    objOption[static_cast<int>(restored)]->setChecked(true);
    objOption_Click(static_cast<int>(restored));

    ApplyLanguage(languageIndex);
}

void frmColourPicker::ApplyLanguage(int languageIndex)
{
    // Without texts for the index, the captions and m_texts stay as they are.
    const std::optional<ColourPickerTexts> texts = colourPickerTexts(languageIndex);
    if (!texts)
        return;
    m_texts = *texts;
    applyCaptions(*this, colourPickerCaptions(m_texts));
}

void frmColourPicker::Command1_Click()
{
    // Stored before accept, which ends the exec that pickColour is waiting in.
    m_acceptedColour = m_newColour;
    int checked = 0;
    // The radio buttons share a parent and exclude one another, and Form_Load checks one, so the
    // search finds the current mode. Its index is what the next Form_Load restores.
    while (checked < PickerModeCount && !objOption[checked]->isChecked())
        ++checked;
    MasterQuery::saveSetting(SettingKeys::ColourPickerOption, checked);
    accept();
}

void frmColourPicker::cmdCancel_Click()
{
    reject();
}

// accept and reject both end here, and the close box arrives through reject.
void frmColourPicker::done(int result)
{
    // Focus leaves the boxes while the window closes: that is no commit.
    m_closing = true;
    QDialog::done(result);
}

bool frmColourPicker::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed on the number boxes and the hexadecimal box, so a watched object not
    // found in Text1 is taken as the latter.
    const auto box = std::find(Text1.begin(), Text1.end(), watched);
    const bool numberBox = box != Text1.end();
    // Returning true consumes Backspace for the number boxes; the hexadecimal box still receives
    // it.
    if (event->type() == QEvent::KeyPress && numberBox
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Backspace)
        return true;
    if (event->type() == QEvent::FocusOut && !m_closing) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const int index = numberBox ? static_cast<int>(box - Text1.begin()) : HexBoxIndex;
        // Switching to another window or opening a popup menu is not leaving the box. The flag
        // stays set then, and the edit is committed when the focus really moves on.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && m_boxEdited[index]) {
            // Cleared before the handler runs, so a focus change during it, such as one caused by
            // a message, cannot handle the same edit twice.
            m_boxEdited[index] = false;
            if (numberBox)
                Text1_LostFocus(index);
            else
                txtHexColor_LostFocus();
        }
    }
    // Passing the event on lets the line edit do its own focus handling too.
    return QDialog::eventFilter(watched, event);
}

void frmColourPicker::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The painter works on the dialog itself, so m_stripMarkers holds dialog coordinates, not
    // positions within the strip.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLines(m_stripMarkers.data(), static_cast<int>(m_stripMarkers.size()));
}

void frmColourPicker::showRangeMessage(const QString &text)
{
    // The message takes the window's current title, which follows the language when a caption for
    // the window has been applied.
    m_prompts.message(text, Prompts::Buttons::Ok, Prompts::Icon::Critical, windowTitle());
}
