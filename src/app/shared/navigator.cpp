/*
 * Keeps a list of view names in step with a stack shown elsewhere: each change edits the list
 * first, then emits the request, then changed, so directly connected listeners already read the
 * new depth.
 */
#include "navigator.h"

namespace korvane {

void Navigator::push(const QString &view, const QVariantMap &args)
{
    m_views.append(view);
    Q_EMIT pushRequested(view, args, false);
    Q_EMIT changed();
}

void Navigator::replace(const QString &view, const QVariantMap &args)
{
    // With no view to replace, this becomes a plain push.
    if (m_views.isEmpty()) {
        push(view, args);
        return;
    }
    m_views.last() = view;
    Q_EMIT pushRequested(view, args, true);
    Q_EMIT changed();
}

void Navigator::pop()
{
    if (m_views.isEmpty())
        return;
    m_views.removeLast();
    Q_EMIT popRequested(1);
    Q_EMIT changed();
}

void Navigator::popAll()
{
    const int count = int(m_views.size());
    if (count == 0)
        return;
    m_views.clear();
    Q_EMIT popRequested(count);
    Q_EMIT changed();
}

} // namespace korvane
