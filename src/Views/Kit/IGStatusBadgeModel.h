#pragma once

#include "Views/Base/AccountViewModel.h"

/// Whether an account blocked the user or vanished, from its stored profile; blocked wins when both hold.
class IGStatusBadgeModel : public AccountViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    /// A colour token for `DSTheme.color`.
    Q_PROPERTY(QString tint READ tint NOTIFY changed)

public:
    enum class Status { none, blocked, gone };

    Status status() const { return m_status; }
    bool shown() const { return m_status != Status::none; }
    QString text() const;
    QString symbol() const;
    QString tint() const;

protected:
    void attached() override;
    void update() override;

private:
    Use<IGProfileDirectory> m_directory{this};

    Status m_status = Status::none;
};
