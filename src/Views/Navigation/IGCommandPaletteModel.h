#pragma once

#include "Views/Base/ViewModel.h"
#include "Views/Navigation/IGTab.h"

#include <QPointer>

#include <variant>

class AppModel;

/// The command palette: one search over the pages, three actions and the known accounts, with the selection and the
/// running of an entry. A new one opens with every showing, so it starts with an empty query.
class IGCommandPaletteModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel* app READ app WRITE setApp NOTIFY appChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    /// Maps with `kind` ("page", "action" or "account"), `header` (the section title where a section begins, else
    /// empty), `title`, `subtitle`, `icon`, `tint`, `shortcut`, `relation`, `relationTint` (-1 for the secondary
    /// colour) and `isStarred`.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QString openShortcut READ openShortcut CONSTANT)
    Q_PROPERTY(QString watchShortcut READ watchShortcut CONSTANT)

public:
    struct Action {
        QString id;
        QString title;
        QString symbol;

        bool operator==(const Action&) const = default;
    };
    struct Account {
        QString username;

        bool operator==(const Account&) const = default;
    };
    using Item = std::variant<IGTab, Action, Account>;

    struct Relation {
        QString text;
        /// None for the secondary colour.
        std::optional<DSColor::Token> tint;
    };

    AppModel* app() const { return m_app; }
    void setApp(AppModel* app);

    const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    int index() const { return m_index; }
    void setIndex(int index);

    /// Derived from the query at every call.
    QList<Item> items() const;
    QString section(const Item& item) const;
    Relation relation(const QString& username) const;

    QVariantList entries() const;
    /// "Nothing found for “…”.", with the query as typed; empty while there are entries.
    QString emptyText() const;
    QString openShortcut() const;
    QString watchShortcut() const;

    Q_INVOKABLE void moveDown();
    Q_INVOKABLE void moveUp();
    /// Runs the selected entry and closes the palette; nothing when the selection lies outside the list.
    Q_INVOKABLE void run();
    /// Stars or unstars the selected account. False, so that the key goes on, for any other entry.
    Q_INVOKABLE bool toggleStar();
    Q_INVOKABLE void close();

signals:
    void appChanged();
    void queryChanged();
    void indexChanged();

protected:
    void attached() override;

private:
    QString normalizedQuery() const;

    QPointer<AppModel> m_app;
    QString m_query;
    int m_index = 0;
};
