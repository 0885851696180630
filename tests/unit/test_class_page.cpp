// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ClassPage.h"
#include "progress/ClassReachSentence.h"
#include "settings/ClassServerCheck.h"
#include "progress/ProgressUi.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace clavora {
namespace {

TEST(ClassServerCheck, KeepsNoPasswordAndOnlyWhatTheSettingsFileHolds)
{
    const std::pair<QString, bool> cases[] = {
        {QString(), true}, // leaves the class
        {QStringLiteral("service=clavora-class"), true},
        {QStringLiteral("host=school.example dbname=clavora sslmode=verify-full passfile=/home/a/.pgpass"), true},
        {QStringLiteral("clavora-class"), false},                                 // libpq needs service=
        {QStringLiteral("postgresql://anna@school.example:5432/clavora"), false}, // not passed on by Qt
        {QStringLiteral("host=school.example password=secret"), false},
        {QStringLiteral("host=school.example PASSWORD = secret"), false},
        {QStringLiteral("host=school.example sslpassword=secret"), false},
        {QStringLiteral("sslkey=/k.pem oauth_client_secret=secret"), false},
        {QStringLiteral("postgresql://anna:secret@school.example/clavora"), false},
        {QStringLiteral("postgres://school.example/clavora?password=secret"), false},
        {QStringLiteral("host=school.example\ndbname=clavora"), false},
        {QStringLiteral("host=") + QString(250, u'h'), false},
    };
    for (const auto& [server, kept] : cases)
        EXPECT_EQ(ClassServerCheck::refusal(server).isEmpty(), kept) << server.toStdString();
}

TEST(ClassReachSentence, SaysWhenAndWhyNot)
{
    const QDateTime now(QDate(2026, 3, 4), QTime(10, 0));
    const QDateTime earlier(QDate(2026, 3, 4), QTime(8, 5));
    const QDateTime yesterday(QDate(2026, 3, 3), QTime(23, 59));
    const QDateTime march(QDate(2026, 3, 1), QTime(9, 30));
    const std::pair<ClassReach, QString> cases[] = {
        {{}, QStringLiteral("Your class has not been reached yet.")},
        {{earlier, {}}, QStringLiteral("Your class was last reached today at 08:05.")},
        {{yesterday, {}}, QStringLiteral("Your class was last reached yesterday at 23:59.")},
        {{march, {}}, QStringLiteral("Your class was last reached on 2026-03-01 at 09:30.")},
        {{{}, QStringLiteral("The class server does not answer")},
         QStringLiteral("The class server does not answer. Your attempts are kept here and sent once it can be "
                        "reached.")},
        {{march, QStringLiteral("Your password was not accepted.")},
         QStringLiteral("Your password was not accepted. It was last reached on 2026-03-01 at 09:30. Your attempts "
                        "are kept here and sent once it can be reached.")},
    };
    for (const auto& [reach, sentence] : cases)
        EXPECT_EQ(ClassReachSentence::of(reach, now), sentence);
}

TEST(ClassReachSentence, SaysWhyTheServerCannotBeReachedInPlainWords)
{
    const char* const refused =
        "it did not let you in. Ask your teacher to check your login, and keep your password in ~/.pgpass.";
    const char* const down = "it is not running, or this computer cannot reach it.";
    const char* const busy = "it is short of connections, memory or disk just now. Clavora tries again by itself.";
    // The SQLSTATE decides whatever language the server's text is in; libpq's own texts
    // carry none.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "connection to server on socket \"/run/postgresql/.s.PGSQL.5432\" failed: No such file or directory\n"
             "\tIs the server running locally and accepting connections on that socket?\nQPSQL: Unable to connect",
            down},
        {"", "connection to server at \"school.example\" (10.0.0.2), port 5432 failed: FATAL:  password authentication "
             "failed for user \"anna\"",
            refused},
        {"", "definition of service \"clavora-class\" not found", "the service named in the setting is not in your service file."},
        {"", "could not translate host name \"school.example\" to address: Name or service not known",
            "its name is not known on this network. Check the setting and the network."},
        {"", "connection to server at \"10.0.0.2\", port 5432 failed: timeout expired", "it did not answer in time."},
        {"", "FATAL:  sorry, too many clients already", busy},
        {"", "something  new\n", "something new"},
        {"28P01", "Passwort-Authentifizierung für Benutzer »anna« fehlgeschlagen", refused},
        {"42501", "keine Berechtigung für Tabelle attempts", refused},
        {"3D000", "la base de données « clavora » n'existe pas", "it has no class of that name. Check the setting."},
        {"57014", "storniere Anfrage wegen Zeitüberschreitung der Anweisung", "it did not answer in time."},
        {"57P01", "beende Verbindung aufgrund von Anweisung des Administrators", down},
        {"08006", "la connexion au serveur a été perdue", down},
        {"53300", "tut mir leid, schon zu viele Verbindungen", busy},
        {"53100", "konnte Datei nicht erweitern: Auf dem Gerät ist kein Speicherplatz mehr verfügbar", busy},
        {"XX000", "interner Fehler", "interner Fehler"},
    };
    for (const auto& [sqlState, serverText, reason] : cases)
        EXPECT_EQ(ClassReachSentence::unreachable(QLatin1String(sqlState), QString::fromUtf8(serverText)),
                  QStringLiteral("The class server could not be reached: ") + QString::fromUtf8(reason))
            << sqlState << serverText;
}

class NoQuestions final : public ProgressUi {
public:
    void showMessage(const QString&, const QString&) override {}
    bool confirm(const QString&, const QString&) override { return false; }
    std::optional<QString> askSaveFileName(const QString&, const QStringList&, const QString&) override { return {}; }
};

TEST(ClassPage, ShowsOnlyATeachersClassAndSaysWhileItLoads)
{
    struct Case {
        ClassRoster roster;
        bool shown;
        QString status;
    };
    LearnerFigures anna;
    anna.login = QStringLiteral("anna");
    const Case cases[] = {
        {{false, true, {}, {}}, false, QString()},
        {{false, true, {}, QStringLiteral("no route to host")}, false, QString()},
        {{true, false, {}, {}}, true, QStringLiteral("Loading…")},
        {{true, true, {}, {}}, true, QStringLiteral("Your classes have no learners yet.")},
        {{true, true, {anna}, {}}, true, QString()},
        {{true, true, {}, QStringLiteral("timeout")}, true, QStringLiteral("Your class could not be read: timeout")},
    };
    NoQuestions ui;
    for (const Case& c : cases) {
        ClassPage page(ui);
        page.serverChosen(QStringLiteral("service=clavora-class"));
        EXPECT_TRUE(page.form().loading);
        page.answered(c.roster);
        EXPECT_EQ(page.form().shown, c.shown);
        EXPECT_EQ(page.form().status, c.status);
        EXPECT_EQ(page.form().loading, !c.roster.complete);
    }
    // Asked again while the server is away: the page and its rows stay, saying why they are old.
    ClassPage page(ui);
    page.answered({true, true, {anna}, {}});
    page.answered({false, true, {}, QStringLiteral("timeout")});
    EXPECT_TRUE(page.form().shown);
    EXPECT_EQ(page.form().learners.size(), 1u);
    EXPECT_EQ(page.form().status, QStringLiteral("Your class could not be read: timeout"));
}

TEST(ClassPage, ExportsEachLearnerWithBothWindowsFigures)
{
    NoQuestions ui;
    ClassPage page(ui);
    LearnerFigures learner{QStringLiteral("anna"), QStringLiteral("=Anna"), QStringLiteral("5a, 5b"), QDate(2026, 3, 2),
                           12.4, 7, 31.5, 28, 95, std::nullopt, QStringLiteral(" e")};
    LearnerFigures bruno;
    bruno.login = QStringLiteral("bruno");
    page.answered({true, true, {learner, bruno}, {}});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(page.writeCsv(buffer));
    const QList<QByteArray> lines = buffer.data().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], "anna,'=Anna,\"5a, 5b\",2026-03-02,12,7,31.5,28.0,95.0,,Space e\r");
    EXPECT_EQ(lines[2], "bruno,,,,0,0,,,,,\r");
    EXPECT_EQ(ClassPage::trend(31.5, 28), 3.5);
    EXPECT_EQ(ClassPage::trend(95, std::nullopt), std::nullopt);
}

} // namespace
} // namespace clavora
