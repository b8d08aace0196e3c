#ifndef CORVANE_SIGNALRECORDER_H
#define CORVANE_SIGNALRECORDER_H

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QVariant>

// Records every signal an object emits (beyond QObject's own) in one ordered
// list, so a test can assert the order across different signals. Pointer
// arguments are kept as void*; other arguments of registered types as their
// values; arguments of unregistered types as invalid variants.
class SignalRecorder : public QObject
{
public:
    struct Emission
    {
        QByteArray name;
        QVariantList arguments;
    };

    explicit SignalRecorder(QObject *target)
    {
        const QMetaObject *meta = target->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const int slot = QObject::staticMetaObject.methodCount() + m_signals.size();
            m_signals.append(method);
            QMetaObject::connect(target, i, this, slot, Qt::DirectConnection);
        }
    }

    const QList<Emission> &emissions() const { return m_emissions; }
    int count() const { return m_emissions.size(); }
    void clear() { m_emissions.clear(); }

    QStringList names() const
    {
        QStringList result;
        for (const Emission &emission : m_emissions)
            result.append(QString::fromLatin1(emission.name));
        return result;
    }

    // The n-th argument of the n-th emission as a pointer.
    void *pointerAt(int emission, int argument) const
    {
        return m_emissions.at(emission).arguments.at(argument).value<void *>();
    }

    QVariant argumentAt(int emission, int argument) const { return m_emissions.at(emission).arguments.at(argument); }

    int qt_metacall(QMetaObject::Call call, int id, void **argv) override
    {
        id = QObject::qt_metacall(call, id, argv);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < m_signals.size())
            record(m_signals.at(id), argv);
        return -1;
    }

private:
    void record(const QMetaMethod &method, void **argv)
    {
        Emission emission;
        emission.name = method.name();
        for (int i = 0; i < method.parameterCount(); ++i) {
            const QByteArray type = method.parameterTypes().at(i);
            if (type.endsWith('*')) {
                emission.arguments.append(QVariant::fromValue(*reinterpret_cast<void **>(argv[i + 1])));
                continue;
            }
            const int typeId = QMetaType::type(type.constData());
            emission.arguments.append(typeId != QMetaType::UnknownType ? QVariant(typeId, argv[i + 1]) : QVariant());
        }
        m_emissions.append(emission);
    }

    QList<QMetaMethod> m_signals;
    QList<Emission> m_emissions;
};

#endif
