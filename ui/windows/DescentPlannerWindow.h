#pragma once

#include "DescentPlan.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRegularExpressionValidator;
class QTableWidget;

namespace varelo::ui {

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

    QLabel* Message = nullptr; // shown instead of the plan when there is none
    QWidget* PlanArea = nullptr;
    QLabel* Headline = nullptr;
    ProfilePicture* Picture = nullptr;
    QTableWidget* Card = nullptr;
    QTableWidget* WhatIf = nullptr;
    QLabel* DistanceCaption = nullptr;
    QLineEdit* DistanceNow = nullptr;
    QLabel* LateAnswer = nullptr;
    QLabel* KeepStatus = nullptr; // what became of the last copy, save or print
    QPushButton* CopyButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;

    /// Plans for the calculator's current entries and shows the window.
    void ShowPlan();
    /// Plans anew when the window is open; the calculator calls it after each Calculate.
    void Follow();
    const DescentPlan& Plan() const { return m_plan; }

    void DistanceNowChange();
    void CopyButtonClick();
    void SaveButtonClick();
    void PrintButtonClick();
    void CloseButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void replan();
    void showLateAnswer();

    const WindowSet& m_windows;
    QRegularExpressionValidator* m_distanceValidator = nullptr;
    DescentPlan m_plan;
};

} // namespace varelo::ui
