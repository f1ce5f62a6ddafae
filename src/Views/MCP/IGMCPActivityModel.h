#pragma once

#include "Views/Base/RowModel.h"
#include "Views/Base/ViewModel.h"

#include <QList>

/// One entry of the journal: which client, when, what it asked and of whom, how it ended, and what came of it when
/// that says more than how it ended (empty otherwise).
struct IGMCPActivityRow {
    Q_GADGET
    QML_VALUE_TYPE(mcpActivityRow)
    Q_PROPERTY(QString client MEMBER client)
    Q_PROPERTY(QString at MEMBER at)
    Q_PROPERTY(QString what MEMBER what)
    Q_PROPERTY(QString target MEMBER target)
    Q_PROPERTY(QString outcome MEMBER outcome)
    Q_PROPERTY(QString result MEMBER result)

public:
    QString client;
    QString at;
    QString what;
    QString target;
    QString outcome;
    QString result;

    bool operator==(const IGMCPActivityRow&) const = default;
};

/// The journal's entries, newest added first, filtered by client, tool and status. It only reads.
class IGMCPActivityModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    /// -1 for all, else the position among the choices of its picker after "All".
    Q_PROPERTY(int client READ client WRITE setClient NOTIFY filtersChanged)
    Q_PROPERTY(int tool READ tool WRITE setTool NOTIFY filtersChanged)
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY filtersChanged)

    /// Each picker's labels, "All" first.
    Q_PROPERTY(QStringList clientChoices READ clientChoices NOTIFY changed)
    Q_PROPERTY(QStringList toolChoices READ toolChoices NOTIFY changed)
    Q_PROPERTY(QStringList statusChoices READ statusChoices NOTIFY changed)
    /// Each picker's button: its label and its choice, "Client: All".
    Q_PROPERTY(QString clientButton READ clientButton NOTIFY filtersChanged)
    Q_PROPERTY(QString toolButton READ toolButton NOTIFY filtersChanged)
    Q_PROPERTY(QString statusButton READ statusButton NOTIFY filtersChanged)

    /// Rows of `client`, `at`, `what`, `target`, `outcome` and `result`; a line that is not shown is empty.
    Q_PROPERTY(RowModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)

public:
    int client() const { return m_client; }
    void setClient(int client);
    int tool() const { return m_tool; }
    void setTool(int tool);
    int status() const { return m_status; }
    void setStatus(int status);

    QStringList clientChoices() const;
    QStringList toolChoices() const;
    QStringList statusChoices() const;
    QString clientButton() const;
    QString toolButton() const;
    QString statusButton() const;

    RowModel* rows() { return &m_rows; }
    bool isEmpty() const { return m_rows.count() == 0; }

signals:
    void filtersChanged();

protected:
    void attached() override;
    void update() override;

private:
    Use<IGMCPJournal> m_journal{this};

    int m_client = -1;
    int m_tool = -1;
    int m_status = -1;
    RowModel m_rows;
};
