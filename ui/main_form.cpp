#include "main_form.h"

#include "error_report.h"
#include "form_plot_window.h"
#include "formula_picture.h"
#include "grafic.h"
#include "help_page.h"

#include <QPixmap>

#include <algorithm>

namespace saddleplot {

namespace {

constexpr QSize kContentSize(800, 544); // pixels, the window's inner area

} // namespace

TForm1::TForm1(char decimalSeparator, Desktop& desktop, QWidget* parent)
    : QScrollArea(parent), decimalSeparator_(decimalSeparator), desktop_(desktop) {
    setWindowTitle(QStringLiteral("Гиперболический параболоид.   "
                                  "saddleplot — наглядное пособие по аналитической геометрии"));
    // "Times New Roman" is asked for by name; fontconfig gives its metric twin where it is
    // not installed, so texts keep the widths the layout was made for.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(21);
    content_->setFont(font);
    setBackgroundRole(QPalette::Button);
    setFrameShape(QFrame::NoFrame);
    // Tab belongs to the controls; the scroll area itself never takes the focus.
    setFocusPolicy(Qt::NoFocus);

    Image1->setPixmap(QPixmap::fromImage(formulaPicture()));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CheckBox2->setChecked(true);

    placeControls();
    fitCaptionsToText();
    setWidget(content_);
    setTabOrders();
    connectHandlers();

    resize(kContentSize);
    move(-4, -4);
}

void TForm1::placeControls() {
    content_->resize(kContentSize);
    Label1->setGeometry(0, 0, 581, 24);
    Image1->setGeometry(0, 24, 288, 82);
    Image2->setGeometry(296, 40, 500, 500);
    Label2->setGeometry(8, 113, 32, 24);
    Edit1->setGeometry(40, 113, 192, 23);
    Label3->setGeometry(8, 144, 33, 24);
    Edit2->setGeometry(40, 144, 192, 23);
    Label4->setGeometry(8, 176, 44, 24);
    Edit3->setGeometry(56, 176, 176, 23);
    Label5->setGeometry(8, 208, 43, 24);
    Edit4->setGeometry(56, 208, 176, 23);
    Label6->setGeometry(8, 240, 43, 24);
    Edit5->setGeometry(56, 240, 176, 23);
    Label7->setGeometry(8, 272, 200, 24);
    Label8->setGeometry(8, 312, 33, 24);
    Edit6->setGeometry(48, 312, 184, 23);
    Label9->setGeometry(8, 344, 32, 24);
    Edit7->setGeometry(48, 344, 184, 23);
    Label10->setGeometry(8, 376, 262, 24);
    Label11->setGeometry(8, 408, 89, 24);
    Edit8->setGeometry(104, 408, 56, 23);
    Label12->setGeometry(8, 440, 93, 24);
    Edit9->setGeometry(104, 440, 56, 23);
    Button1->setGeometry(184, 408, 99, 56);
    CheckBox1->setGeometry(8, 480, 53, 27);
    CheckBox2->setGeometry(104, 480, 69, 27);
    CheckBox3->setGeometry(224, 480, 44, 27);
    Button2->setGeometry(608, 8, 136, 25);
}

void TForm1::fitCaptionsToText() {
    // The widths were made to fit the texts on another system's font renderer and widget
    // style; where this one needs a few pixels more, a caption grows to the right rather
    // than lose its last letters. There is room: nothing sits right next to them.
    QWidget* const captioned[] = {Label1,  Label2,  Label3,    Label4,    Label5,
                                  Label6,  Label7,  Label8,    Label9,    Label10,
                                  Label11, Label12, CheckBox1, CheckBox2, CheckBox3};
    for (QWidget* widget : captioned)
        widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
}

void TForm1::setTabOrders() {
    QWidget* const order[] = {Edit1, Edit2, Edit3,   Edit4,     Edit5,     Edit6,     Edit7,
                              Edit8, Edit9, Button1, CheckBox1, CheckBox2, CheckBox3, Button2};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm1::connectHandlers() {
    // Every handler goes through runGuarded: an error must not unwind through Qt.
    const auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { runGuarded(desktop_, [this, handler] { (this->*handler)(); }); };
    };
    connect(Button1, &QPushButton::clicked, this, guarded(&TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, guarded(&TForm1::Button2Click));
}

void TForm1::Button1Click() {
    FormPlotWindow window(*this, desktop_);
    GRAFIC(window, decimalSeparator_);
}

void TForm1::Button2Click() {
    openHelp(desktop_, helpPageCandidates());
}

} // namespace saddleplot
