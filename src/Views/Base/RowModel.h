#pragma once

#include <QAbstractListModel>
#include <QtQml/qqml.h>

#include <functional>
#include <vector>

/// The flat model under a list, held by a view model. Rows are built only when the view asks for them, and the model
/// never resets, so the scroll position stays. A delegate takes `required property <its row's value type> row`, and
/// a `DelegateChooser` picks by the role "kind".
class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// A row's place among those of its kind. Rows with equal keys keep their delegates across `setRows`.
    struct Key {
        /// A literal. Rows of different kinds never share a delegate.
        QLatin1StringView kind;
        qsizetype index = 0;

        bool operator==(const Key&) const = default;
    };

    using Builder = std::function<QVariant(Key)>;

    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<Key> keys, Builder build) { replaceRows(std::move(keys), std::move(build), false); }

    /// For a short list of one kind whose rows are already built. Only the rows whose values differ from those
    /// before are read again, so the type needs an `operator==`.
    template <typename Rows>
    void setValues(Rows rows)
    {
        std::vector<Key> keys;
        appendKeys(keys, QLatin1StringView("row"), qsizetype(rows.size()));
        replaceRows(
            std::move(keys), [rows = std::move(rows)](Key key) { return QVariant::fromValue(rows[key.index]); }, true);
    }

    static void appendKeys(std::vector<Key>& keys, QLatin1StringView kind, qsizetype count);

    /// Has the view read the rows that it shows again.
    void rowsChanged();

    int count() const { return int(m_keys.size()); }
    Q_INVOKABLE QString kindAt(int row) const;
    Q_INVOKABLE QVariant rowAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    enum Role { kindRole = Qt::UserRole, rowRole };

    /// `compareValues` when the rows are values, cheap to build again, that the last rows were too.
    void replaceRows(std::vector<Key> keys, Builder build, bool compareValues);
    void replaceRange(int first, int removed, std::vector<Key>::const_iterator source, int inserted);
    /// Has the view read again the rows that `before` built otherwise.
    void valuesChanged(const Builder& before, int countBefore);
    /// Has the view read again the rows that it has read and that are built otherwise now: a long list is built
    /// again at each key of a search, but its delegates need only what changed.
    void readRowsChanged();
    void noteRead(int row, const QVariant& value) const;

    std::vector<Key> m_keys;
    Builder m_build;
    /// Rows before this one hold current keys; the others may be about to go and must not be built.
    int m_settled = 0;
    /// The rows were set as values.
    bool m_holdsValues = false;
    struct Read {
        int row = 0;
        QVariant value;
    };
    /// The rows that the view has read since it was last told that every row changed, and what it read, by row:
    /// what its delegates may show. The builders read the services as they are, so only this tells what changed.
    /// Past `mostRead` of them, the next change tells the view that every row changed again.
    mutable std::vector<Read> m_read;
    mutable bool m_readTooMany = false;
};
