#pragma once

#include "Instagram/Journal/IGMCPClient.h"
#include "Views/Base/ViewModel.h"

#include <QList>

/// A client of the endpoint: whether it holds a token, and what its copy button says.
struct IGMCPClientRow {
    Q_GADGET
    QML_VALUE_TYPE(mcpClientRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool hasToken MEMBER hasToken)
    Q_PROPERTY(QString copyTitle MEMBER copyTitle)

public:
    QString name;
    bool hasToken = false;
    QString copyTitle;

    bool operator==(const IGMCPClientRow&) const = default;
};

/// The settings of the assistants' endpoint: its switch, state and address, and each client's token. Every row reads
/// the service and every button calls it; the only thing of its own is which text was copied last.
class IGMCPSettingsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(QString stateTitle READ stateTitle NOTIFY changed)
    /// Offers "Try again".
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY changed)
    Q_PROPERTY(QString url READ url NOTIFY changed)
    Q_PROPERTY(QString urlCopyTitle READ urlCopyTitle NOTIFY changed)
    /// One per client, in order.
    Q_PROPERTY(QList<IGMCPClientRow> clients READ clients NOTIFY changed)
    /// Empty when there is none.
    Q_PROPERTY(QString keychainError READ keychainError NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    /// The key of the address among the copy marks; the clients' are their names.
    static constexpr auto urlKey = u"URL";

    bool enabled() const;
    void setEnabled(bool on);
    QString stateTitle() const;
    bool hasFailed() const;
    QString url() const;
    QString urlCopyTitle() const;
    QList<IGMCPClientRow> clients() const;
    QString keychainError() const;
    bool busy() const;

    Q_INVOKABLE void tryAgain();
    Q_INVOKABLE void copyUrl();
    Q_INVOKABLE void copyConfiguration(const QString& client);
    Q_INVOKABLE void generate(const QString& client);
    Q_INVOKABLE void revoke(const QString& client);

protected:
    void attached() override;
    void update() override;

private:
    Use<Desktop> m_desktop{this};
    Use<IGMCPService> m_mcp{this};

    void copy(const QString& text, const QString& key);

    /// What was copied last and under which key, so that the mark can go when the text no longer holds.
    QString m_copied;
    QString m_copiedText;
};
