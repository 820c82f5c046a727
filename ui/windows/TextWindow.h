#pragma once

#include "BuiltWhenShown.h"
#include "MenuWindow.h"

namespace varelo::ui {

/// The windows that show a fixed text to read: the calculator's help, the Setup window's help,
/// the save window's help, the sample report and the descent planner's help. They differ only in
/// what the table of pages gives them (title, size, heading, text, buttons).
class TextWindow : public BuiltWhenShown<MenuWindow>
{
    Q_OBJECT
public:
    enum class Page { CalculatorHelp, SetupHelp, SaveHelp, SampleReport, PlannerHelp };

    TextWindow(Page page, QWidget* owner);

    /// The text shown.
    QString text() const;

signals:
    /// The save help's button asks for the sample report.
    void sampleReportAsked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build() override;

    Page m_page;
    QChar m_decimalSeparator; // the user's when the window was made; the sample's figures use it
};

} // namespace varelo::ui
