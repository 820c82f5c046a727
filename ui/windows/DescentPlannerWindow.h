#pragma once

#include "DescentPlan.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRegularExpressionValidator;
class QTableWidget;

namespace varelo::ui {

class LiveDescentStrip;
class ProfilePicture;
class WindowSet;

/// The descent planner: for the calculator's entries, the profile picture, the descent card,
/// what a late descent needs and how the answer moves with the wind and the rate; the card can
/// be copied, the picture saved and both printed.
class DescentPlannerWindow : public QWidget
{
    Q_OBJECT
public:
    DescentPlannerWindow(const WindowSet& windows, QWidget* owner);

    /// Plans for these entries (the calculator's, in field order) and shows the window.
    void showPlanFor(const QStringList& entryTexts);
    /// Plans anew when the window is open; the calculator calls it after each Calculate.
    void follow(const QStringList& entryTexts);
    const DescentPlan& plan() const { return m_plan; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void followSimulator(const WindowSet& windows);
    void replan(const QStringList& entryTexts);
    double typedMiles() const;
    void showLateAnswer();

    void onCopy();
    void onSavePicture();
    void onPrint();

    QLabel* m_message = nullptr; // shown instead of the plan when there is none
    QWidget* m_planArea = nullptr;
    QLabel* m_headline = nullptr;
    ProfilePicture* m_picture = nullptr;
    QTableWidget* m_card = nullptr;
    QTableWidget* m_whatIf = nullptr;
    QLineEdit* m_distanceNow = nullptr;
    QLabel* m_lateAnswer = nullptr;
    QLabel* m_keepStatus = nullptr; // what became of the last copy, save or print
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QRegularExpressionValidator* m_distanceValidator = nullptr;
    DescentPlan m_plan;

    // The descent followed live from a linked simulator, at the top of the window.
    LiveDescentStrip* m_liveStrip = nullptr;
};

} // namespace varelo::ui
