/*
 * Takes a change and whether a rise is welcome, and derives sign, verdict and texts from these two
 * inputs on each read. No derived value is stored, so none can fall out of step.
 */
#pragma once

#include "Views/Base/ViewModel.h"

/// The figure and tooltip of `IGDeltaPill`. A change of 0 counts as a fall.
class IGDeltaPillModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int delta READ delta WRITE setDelta NOTIFY deltaChanged)
    Q_PROPERTY(bool positiveIsGood READ positiveIsGood WRITE setPositiveIsGood NOTIFY deltaChanged)
    Q_PROPERTY(bool rising READ rising NOTIFY changed)
    Q_PROPERTY(bool good READ good NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString tip READ tip NOTIFY changed)

public:
    int delta() const { return m_delta; }
    void setDelta(int delta)
    {
        if (setInput(m_delta, delta))
            emit deltaChanged();
    }
    bool positiveIsGood() const { return m_positiveIsGood; }
    void setPositiveIsGood(bool good)
    {
        if (setInput(m_positiveIsGood, good))
            emit deltaChanged();
    }

    bool rising() const { return m_delta > 0; }
    // Good means that the direction matches the wish: with `positiveIsGood` false, -3 gives false
    // == false and is good. So does 0, which with `positiveIsGood` true is not good.
    bool good() const { return rising() == m_positiveIsGood; }
    /// "+12", "-3", "0"
    QString text() const;
    QString tip() const;

signals:
    void deltaChanged();

private:
    int m_delta = 0;
    bool m_positiveIsGood = true;
};
