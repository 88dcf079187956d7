#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace korvane {

// The one error type services throw; views turn its message into a notice.
class Error : public std::exception {
public:
    explicit Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// SQLite refused a statement or could not open the file; the message is SQLite's.
class DatabaseError : public Error {
public:
    using Error::Error;
};

// A request reached a database that was closed (its storage folder was changed
// or given up); nothing more can be written to it.
class DatabaseClosedError : public DatabaseError {
public:
    DatabaseClosedError() : DatabaseError(QStringLiteral("The database is closed")) {}
};

// An insert record lacked required slots; no SQL ran.
class ValidationError : public Error {
public:
    using Error::Error;
};

} // namespace korvane
