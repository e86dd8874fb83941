#pragma once
// What a top-level window's host shows: the paint events Qt gives it while
// this watches, each with its region. A window that asks for paints it does
// not need, or a drawing that never reaches the screen, shows here.
//
//   testkit::HostPaints paints(&win.Host());
//   ... QCoreApplication::processEvents();
//   EXPECT_EQ(paints.AreaOutside(box), 0);

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <vector>

namespace testkit {

class HostPaints : public QObject {
public:
    explicit HostPaints(QWidget* host) : host_(host) { host_->installEventFilter(this); }
    ~HostPaints() override { host_->removeEventFilter(this); }
    HostPaints(const HostPaints&) = delete;
    HostPaints& operator=(const HostPaints&) = delete;

    // The regions of the paint events, in order.
    const std::vector<QRegion>& Regions() const { return regions_; }
    int Count() const { return int(regions_.size()); }
    void Clear() { regions_.clear(); }

    // Pixels painted, summed over the events (a pixel painted twice counts
    // twice); outside an area, or inside it.
    long long Area() const { return AreaOutside(QRect()); }
    long long AreaOutside(const QRect& r) const
    {
        long long n = 0;
        for (const QRegion& g : regions_)
            n += AreaOf(g - QRegion(r));
        return n;
    }
    // The events that painted all of an area.
    int Covering(const QRect& r) const
    {
        int n = 0;
        for (const QRegion& g : regions_)
            n += (QRegion(r) - g).isEmpty();
        return n;
    }

    static long long AreaOf(const QRegion& g)
    {
        long long n = 0;
        for (const QRect& r : g)
            n += static_cast<long long>(r.width()) * r.height();
        return n;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == host_ && event->type() == QEvent::Paint)
            regions_.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }

private:
    QWidget* host_;
    std::vector<QRegion> regions_;
};

} // namespace testkit
