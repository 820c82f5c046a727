#include "MenuWindow.h"

#include "Controls.h"

#include <QMenuBar>
#include <QVBoxLayout>

namespace varelo::ui {

MenuWindow::MenuWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::Window), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // As a main window: hover effects for the controls, and the text colour of buttons for what
    // the window draws itself.
    setAttribute(Qt::WA_Hover);
    setForegroundRole(QPalette::ButtonText);
    // A screen reader is told it is an application window, as it would be of a main window.
    SetAccessibleRole(this, QAccessible::Window);
}

QMenuBar* MenuWindow::menuBar()
{
    if (!m_menuBar) {
        // In the window itself, also where the desktop offers a global menu: a command on the
        // bar must act on a click.
        m_menuBar = new QMenuBar(this);
        m_menuBar->setNativeMenuBar(false);
        m_layout->setMenuBar(m_menuBar);
    }
    return m_menuBar;
}

QWidget* MenuWindow::menuWidget() const
{
    return m_menuBar;
}

QAction* MenuWindow::addBarAction(const QString& caption)
{
    return menuBar()->addAction(caption);
}

void MenuWindow::setCentralWidget(QWidget* client)
{
    delete m_client;
    m_client = client;
    m_layout->addWidget(client);
}

QWidget* MenuWindow::centralWidget() const
{
    return m_client;
}

QWidget* MenuWindow::takeCentralWidget()
{
    QWidget* client = m_client;
    if (client)
        m_layout->removeWidget(client);
    m_client = nullptr;
    return client;
}

} // namespace varelo::ui
