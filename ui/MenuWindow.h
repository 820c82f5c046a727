#pragma once

#include <QWidget>

class QAction;
class QMenuBar;
class QVBoxLayout;

namespace varelo::ui {

/// A top-level window with a menu bar above one client widget: all these windows use of a main
/// window. QMainWindow also lays out tool bars, dock areas and a status bar, and that machinery is
/// made with every main window and runs for every layout, though none of them is ever used here;
/// left out, it costs neither the time nor the quarter of a megabyte of code it takes.
class MenuWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MenuWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// The menu bar, made on first use, always drawn by the program (never a global menu).
    QMenuBar* menuBar();
    /// The menu bar if it has been made, else none.
    QWidget* menuWidget() const;
    /// Adds a command to the menu bar itself, acting on a click. An '&' in the caption marks its
    /// Alt key.
    QAction* addBarAction(const QString& caption);
    /// Shows the client below the menu bar, filling the rest of the window; a client shown
    /// before is deleted.
    void setCentralWidget(QWidget* client);
    QWidget* centralWidget() const;
    /// Takes the client out of the window, to be shown elsewhere; the window keeps no client.
    QWidget* takeCentralWidget();

private:
    QVBoxLayout* m_layout;
    QMenuBar* m_menuBar = nullptr;
    QWidget* m_client = nullptr;
};

} // namespace varelo::ui
