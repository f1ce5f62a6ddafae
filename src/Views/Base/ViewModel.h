#pragma once

#include "Core/Language.h"
#include "Platform/Time.h"
#include "Views/Base/Services.h"

#include <QQmlParserStatus>
#include <QtQml/qqml.h>

/// What a view shows and does, without the view. QML creates it (`IGKpiModel { id: model }`) and it finds the services
/// through the engine; a test sets its inputs and calls `attach`.
///
/// Properties are `NOTIFY changed`. Whatever is dear to compute is computed in `update()` and kept.
class ViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    using QObject::QObject;

    void attach(const Services& services);

    /// The factory of a `QML_SINGLETON`.
    template <typename Model>
    static Model* createSingleton(QQmlEngine* engine)
    {
        auto* model = new Model;
        model->attach(servicesOf(engine));
        return model;
    }

signals:
    void changed();

protected:
    /// Getters may use these from the start: QML can read a property before `attached()` has run.
    const Services& services() const { return *m_services; }
    Instant now() const;
    /// Whether `attach` has run: the inputs have their first values.
    bool isAttached() const { return m_isAttached; }

    /// Runs once, when the inputs have their first values and before the first `update()`. The place for `refreshOn`.
    virtual void attached() {}

    virtual void update() {}

    /// `update()`, then `changed()`. A switch of language does this too.
    void refresh();

    template <typename Sender, typename Signal>
    void refreshOn(const Sender& sender, Signal signal)
    {
        connect(&sender, signal, this, &ViewModel::refresh);
    }

    /// Refreshes at every `interval`, for texts such as "in 3 minutes".
    void refreshEvery(Duration interval);

    /// The body of an input's setter. Declare an input with a signal of its own, so that a binding on it does not run
    /// again at every change of the outputs.
    template <typename T>
    bool setInput(T& field, const std::type_identity_t<T>& value)
    {
        if (field == value)
            return false;
        field = value;
        refresh();
        return true;
    }

    void classBegin() override;
    void componentComplete() override;

private:
    static const Services& servicesOf(const QQmlEngine* engine);

    void refreshIfShown();

    const Services* m_services = nullptr;
    bool m_isAttached = false;
    /// A refresh waits for the view to show.
    bool m_isStale = false;
};
