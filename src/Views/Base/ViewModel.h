#pragma once

#include "Core/Language.h"
#include "Platform/Time.h"
#include "Views/Base/Services.h"

#include <QQmlParserStatus>
#include <QtQml/qqml.h>

/// What a view shows and does, without the view. QML creates it (`IGKpiModel { id: model }`) and it finds the services
/// through the engine; a test sets its inputs and calls `attach`. A model names each service that it calls as a member,
/// `Use<InstagramStore> m_store{this};`, and reaches no other. Those members come first among its own, so that they
/// outlive the tasks and parts that call them while the model goes away.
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
    template <typename Service>
    class Use;

    /// Getters may use this and the `Use` members from the start: QML can read a property before `attached()` has run.
    Instant now() const;
    /// Whether `attach` has run: the inputs have their first values.
    bool isAttached() const { return m_isAttached; }

    /// Runs once, when the inputs have their first values and before the first `update()`. The place for `refreshOn`.
    virtual void attached() {}

    /// Whether a switch of language refreshes the model. A model that shows no words, only pictures and figures that
    /// read the same in every language, says no: a long list holds many, and each refresh has its view read every
    /// property again.
    virtual bool followsLanguage() const { return true; }

    virtual void update() {}

    /// `update()`, then `changed()`. A switch of language does this too, unless the model does not follow it.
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
    class ServiceUse;

    static const Services& servicesOf(const QQmlEngine* engine);

    /// Hands each `Use` its service.
    void take(const Services& services);
    void refreshIfShown();
    void refreshIfReused();

    const Services* m_services = nullptr;
    /// The model's `Use` members, the last declared first.
    ServiceUse* m_uses = nullptr;
    bool m_isAttached = false;
    /// A refresh waits for the view to show.
    bool m_waitsToShow = false;
    /// A refresh waits for the list to reuse the row that holds the view.
    bool m_waitsForReuse = false;
};

class ViewModel::ServiceUse {
public:
    ServiceUse(const ServiceUse&) = delete;
    ServiceUse& operator=(const ServiceUse&) = delete;

protected:
    explicit ServiceUse(ViewModel* model)
        : m_next(model->m_uses)
    {
        model->m_uses = this;
    }
    ~ServiceUse() = default;

private:
    friend class ViewModel;

    virtual void take(const Services& services) = 0;

    ServiceUse* m_next;
};

/// One service that a view model calls, declared as a member so that the model's header shows it. It holds the service
/// once QML has begun the model or a test has attached it. It enrols with the model as it is made, so it is never a
/// local: one that went away would stay enrolled.
template <typename Service>
class ViewModel::Use final : public ServiceUse {
public:
    explicit Use(ViewModel* model)
        : ServiceUse(model)
    {
    }

    Service& operator*() const { return *m_service; }
    Service* operator->() const { return m_service; }
    Service* get() const { return m_service; }

private:
    void take(const Services& services) override { m_service = &serviceIn<Service>(services); }

    Service* m_service = nullptr;
};
