#pragma once

#include "DescentMonitor.h"
#include "ProfileDrawing.h"

#include <QTimer>
#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;

namespace varelo::ui {

class SimulatorLink;

/// The planner's strip for the descent followed live: while a simulator is linked, where the
/// aircraft stands against the plan in one line ("Top of descent in 4.6 nm (1:48)"), where the
/// distance to the fix comes from, and the link's state. Hidden while no simulator is linked.
class LiveDescentStrip : public QWidget
{
    Q_OBJECT
public:
    /// At most this many new pictures a second, however fast the simulator sends.
    static constexpr int MaxRefreshesPerSecond = 10;

    LiveDescentStrip(SimulatorLink& link, QWidget* parent);

    void setPlan(const DescentPlan& plan);
    /// The distance to the fix the pilot typed, counted down by the ground speed from now on;
    /// empty when none is typed.
    void setTypedDistance(std::optional<double> distanceNm);

signals:
    /// Where to draw the aircraft on the profile; empty when it cannot be placed.
    void aircraftMoved(const std::optional<varelo::ui::AircraftMark>& mark);

private:
    void onState();
    void onRefreshDue();
    void countDown();
    std::optional<double> distanceNm() const;
    void refresh();
    void present(const QString& headline, const QColor& colour,
                 const std::optional<AircraftMark>& mark);

    SimulatorLink& m_link;
    QLabel* m_headline = nullptr;
    QComboBox* m_distanceFrom = nullptr;
    QLabel* m_status = nullptr;
    QTimer m_refreshTimer; // holds back figures that come faster than MaxRefreshesPerSecond
    bool m_refreshPending = false;
    DescentPlan m_plan;
    std::optional<double> m_countedNm; // the typed distance, counted down
    qint64 m_countedAtMs = 0;
    std::optional<DescentStage> m_lastStage; // to notice the top of descent being passed
};

} // namespace varelo::ui
