/*
 * Creates an account that has no mail server. save() checks the trimmed name, sets m_saving
 * against a second click and runs store(), which inserts the account under a generated address.
 * After success m_saving stays set, since saved() closes the dialog; after an error it is cleared
 * so that the user can try again.
 */
#include "local_import_account_model.h"

#include "app_environment.h"
#include "database/app_database.h"
#include "l10n/message_catalogue.h"
#include "settings/service_registry.h"

#include <QPointer>

#include <atomic>
#include <chrono>

namespace korvane {

LocalImportAccountModel::LocalImportAccountModel(AppEnvironment *environment, QObject *parent)
    : ViewModel(environment, parent)
{
}

QString LocalImportAccountModel::newAddress()
{
    // Shared by all callers in the process and starting at 0 in each run, so between runs only the
    // clock keeps addresses apart.
    static std::atomic<qint64> last = 0;
    using namespace std::chrono;
    qint64 now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    qint64 previous = last.load();
    while (true) {
        // Two calls at microsecond 1000 give 1000 and 1001. If the clock is then set back to 900,
        // the next call gives 1002.
        const qint64 next = std::max(now, previous + 1);
        // On failure the exchange loads the current value into previous, so the next round counts
        // on from what another thread stored.
        if (last.compare_exchange_weak(previous, next)) {
            now = next;
            break;
        }
    }
    return QStringLiteral("local-import-%1@%2").arg(now).arg(QStringLiteral(KORVANE_LOCAL_IMPORT_DOMAIN));
}

void LocalImportAccountModel::save()
{
    if (m_saving)
        return;
    const QString name = m_name.trimmed();
    // A good name also clears the error of an earlier attempt.
    m_nameError = name.isEmpty() ? qtTrId("accountsEnterName") : QString();
    if (!m_nameError.isEmpty()) {
        Q_EMIT changed();
        return;
    }
    m_saving = true;
    Q_EMIT changed();
    run(store(name), [this](const Error &e) {
        m_saving = false;
        Q_EMIT changed();
        notify(MessageCatalogue::compose(qtTrId("accountsSaveError"), {e.message()}), true);
    });
}

QCoro::Task<void> LocalImportAccountModel::store(QString name)
{
    QPointer<LocalImportAccountModel> self(this);
    const auto database = environment()->registry()->appDatabase();
    AccountValues values;
    values.email = newAddress();
    values.displayName = name;
    values.imapServer = QStringLiteral("local-import");
    values.imapPort = 0;
    values.protocol = MailProtocol::local;
    values.authType = AuthType::password;
    // The seconds make 365 days of 86400. Across a leap day that is one calendar day short of a
    // year: 1 January 2025 leads to 2 January 2024.
    values.archiveFromDate.emplace(QDateTime::currentDateTime().addSecs(-31536000));
    values.useSsl = false;
    co_await database->insertAccount(values);
    // The account is stored even if the dialog has gone by now; only the signal is dropped.
    if (self)
        Q_EMIT saved();
}

} // namespace korvane
