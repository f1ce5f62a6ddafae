#pragma once

#include "Views/Base/RowModel.h"

/// Collects the rows of one list in order, some built at once and long runs built only when shown.
class RowList {
public:
    using Build = std::function<QVariant(qsizetype)>;

    /// `kind` is a literal.
    template <typename Row>
    void add(QLatin1StringView kind, Row row)
    {
        addRun(kind, 1, [row = std::move(row)](qsizetype) { return QVariant::fromValue(row); });
    }

    /// `count` rows of `kind`, the nth built by `build(n)`.
    void addRun(QLatin1StringView kind, qsizetype count, Build build);

    /// Numbers the rows of `kind` from the last one up, so that rows added in front of them, as those of a new
    /// snapshot are, leave the rows behind them their delegates.
    void numberFromTheEnd(QLatin1StringView kind) { m_fromTheEnd.push_back(kind); }

    bool isEmpty() const { return m_keys.empty(); }

    /// Hands the rows to `model`, which keeps the delegates of rows whose place among their kind is unchanged.
    void applyTo(RowModel& model) &&;

private:
    struct Run {
        QLatin1StringView kind;
        qsizetype first = 0;
        qsizetype count = 0;
        Build build;
    };

    std::vector<RowModel::Key> m_keys;
    std::vector<Run> m_runs;
    std::vector<QLatin1StringView> m_fromTheEnd;
};
