#include "InfoWindow.h"

#include "Look.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace varelo::ui {

QPlainTextEdit* MakeMemo(QWidget* parent, const QString& text, const QFont& font, bool frame,
                         Qt::ScrollBarPolicy verticalScrollBar, const QColor& background)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setPlainText(text);
    memo->setFont(font);
    memo->setFrameShape(frame ? QFrame::StyledPanel : QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(verticalScrollBar);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetFieldColour(memo, background);
    return memo;
}

void SetTextClient(QMainWindow* window, QLabel* title, QPlainTextEdit* memo,
                   std::initializer_list<QPushButton*> buttons)
{
    auto* client = new QWidget(window);
    client->setFont(Tahoma(11));
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(title);
    layout->addWidget(memo, 1);
    for (QPushButton* button : buttons)
        layout->addWidget(button);
    window->setCentralWidget(client);
}

} // namespace varelo::ui
