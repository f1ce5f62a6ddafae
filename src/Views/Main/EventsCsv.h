#pragma once

#include <QList>
#include <QString>

struct IGEvent;
struct IGInsights;
class IGProfileTable;
struct ServiceAddress;

/// The table of the followers who left, without a byte-order mark. "still_following" stays empty while no following
/// list was ever captured, since the answer is not known then.
QString eventsCSV(const QList<IGEvent>& events, const IGInsights& insights, const IGProfileTable& profiles,
                  const ServiceAddress& service);
