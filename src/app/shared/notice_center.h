#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvane {

// The one channel for short notices at the bottom of the window.
class NoticeCenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")

public:
    enum class Kind { Normal, Error };
    Q_ENUM(Kind)

    using QObject::QObject;

    static constexpr int kDefaultDurationMs = 4000;

    Q_INVOKABLE void show(const QString &text, korvane::NoticeCenter::Kind kind = Kind::Normal,
                          int durationMs = kDefaultDurationMs)
    {
        Q_EMIT noticeRequested(text, kind, durationMs);
    }

Q_SIGNALS:
    void noticeRequested(const QString &text, korvane::NoticeCenter::Kind kind, int durationMs);
};

} // namespace korvane
