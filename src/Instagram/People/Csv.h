#pragma once

#include <QString>

#include <optional>

class IGAccountList;
struct IGInsights;
class IGProfileTable;
struct ServiceAddress;

/// A text as one field: quoted where it must be, and after an apostrophe where a spreadsheet would run it as a formula.
QString csvField(const std::optional<QString>& text);

// Whole tables in the current language, without a byte-order mark. Any thread may build them.

/// One row for each event, newest snapshot first.
QString historyCSV(const IGInsights& insights, const ServiceAddress& service);

/// One row for each account, in order, with what its profile says.
QString listCSV(const IGAccountList& accounts, const IGProfileTable& profiles, const ServiceAddress& service);
