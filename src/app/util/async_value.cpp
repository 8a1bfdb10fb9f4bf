/*
 * Tracks loads by a generation counter. begin marks loading and hands out the next number, and
 * succeed and fail act only for the newest number, so an older result that arrives late changes
 * nothing.
 */
#include "util/async_value.h"

namespace corvella {

AsyncValue::AsyncValue(QObject *parent) : QObject(parent) {}

quint64 AsyncValue::begin() {
    m_loading = true;
    emit changed();
    return ++m_generation;
}

void AsyncValue::succeed(quint64 generation, const QVariant &value) {
    if (generation != m_generation)
        return;
    m_value = value;
    m_errorText.clear();
    m_status = Status::Ready;
    m_loading = false;
    emit changed();
}

void AsyncValue::fail(quint64 generation, const QString &error) {
    if (generation != m_generation)
        return;
    m_errorText = error;
    m_status = Status::Failed;
    m_loading = false;
    emit changed();
}

} // namespace corvella
