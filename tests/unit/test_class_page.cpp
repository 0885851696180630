// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ClassPage.h"
#include "progress/ClassReport.h"
#include "progress/ClassTableModel.h"
#include "progress/ClassReachSentence.h"
#include "settings/ClassServerCheck.h"
#include "progress/ProgressUi.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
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
    std::optional<QString> saveAnswer;
    std::vector<ReportPage> printedPages;
    QStringList messages;
    void showMessage(const QString& title, const QString& text) override { messages << title + u':' + text; }
    bool confirm(const QString&, const QString&) override { return false; }
    std::optional<QString> askSaveFileName(const QString&, const QStringList&, const QString&) override
    {
        return saveAnswer;
    }
    QByteArray printed(const std::vector<ReportPage>& pages, const QString&) override
    {
        printedPages = pages;
        return QByteArrayLiteral("%PDF");
    }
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
                           12.4, 7, 31.5, 28, 95, std::nullopt, QStringLiteral(" e"), QStringLiteral("asdf")};
    learner.goals.weeklyMinutes = 15;
    learner.goals.accuracyMark = 90;
    LearnerFigures bruno;
    bruno.login = QStringLiteral("bruno");
    page.answered({true, true, {learner, bruno}, {}});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(page.writeCsv(buffer));
    const QList<QByteArray> lines = buffer.data().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], "anna,'=Anna,\"5a, 5b\",2026-03-02,12,7,31.5,28.0,95.0,,Space e,asdf,15,no,90,yes,,\r");
    EXPECT_EQ(lines[2], "bruno,,,,0,0,,,,,,,,,,,,\r");
    EXPECT_EQ(ClassPage::trend(31.5, 28), 3.5);
    EXPECT_EQ(ClassPage::trend(95, std::nullopt), std::nullopt);
}


TEST(ClassTableModel, ShowsATrendAsAnArrowBesideItsFigure)
{
    const double notANumber = std::nan("");
    const std::tuple<std::optional<double>, std::optional<double>, QString> cases[] = {
        {31.5, 28, QStringLiteral("31.5 ↑3.5")},
        {28, 31.5, QStringLiteral("28.0 ↓3.5")},
        {30, 30.04, QStringLiteral("30.0 →0.0")}, // a change too small to show has no direction
        {95, std::nullopt, QStringLiteral("95.0")},
        {30, notANumber, QStringLiteral("30.0")},
        {std::nullopt, 3, QString()},
        {notANumber, 3, QString()},
    };
    for (const auto& [now, before, shown] : cases)
        EXPECT_EQ(ClassTableModel::figureWithTrend(now, before), shown);
}

TEST(ClassTableModel, SortsAbsentFiguresFirstAndAlikeInTheServersOrder)
{
    std::vector<LearnerFigures> learners;
    for (const auto& [login, speed] : std::initializer_list<std::pair<const char*, std::optional<double>>>{
             {"a", 40}, {"b", std::nullopt}, {"c", std::nan("")}, {"d", 20}, {"e", 40}}) {
        LearnerFigures learner;
        learner.login = QString::fromLatin1(login);
        learner.medianSpeed = speed;
        learners.push_back(learner);
    }
    const std::pair<Qt::SortOrder, QString> cases[] = {{Qt::AscendingOrder, QStringLiteral("bcdae")},
                                                       {Qt::DescendingOrder, QStringLiteral("aedbc")}};
    ClassTableModel model;
    model.setLearners(learners);
    for (const auto& [order, logins] : cases) {
        model.sort(ClassTableModel::Speed, order);
        QString shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown += model.learner(row).login;
        EXPECT_EQ(shown, logins);
    }
    // New figures keep the order chosen.
    learners[3].medianSpeed = 50;
    model.setLearners(learners);
    EXPECT_EQ(model.learner(0).login, QStringLiteral("d"));
}

// A figure meets its goal at the goal or above; a learner without the figure does not.
TEST(ClassPage, SaysHowManyOfAClassMeetEachGoal)
{
    std::vector<LearnerFigures> learners(4);
    const std::tuple<const char*, double, std::optional<double>, std::optional<double>> figures[] = {
        {"anna", 15, 90, 20}, {"bruno", 14.9, 89.9, 25}, {"carla", 30, std::nullopt, std::nan("")}, {"eve", 60, 99, 40}};
    for (std::size_t i = 0; i < learners.size(); ++i)
        std::tie(learners[i].login, learners[i].minutesThisWeek, learners[i].medianAccuracy, learners[i].medianSpeed) =
            std::tuple(QString::fromLatin1(std::get<0>(figures[i])), std::get<1>(figures[i]), std::get<2>(figures[i]),
                       std::get<3>(figures[i]));
    const auto goals = [](std::optional<int> minutes, std::optional<int> accuracy, std::optional<int> speed) {
        ClassGoals set;
        set.weeklyMinutes = minutes;
        set.accuracyMark = accuracy;
        set.speedTarget = speed;
        return set;
    };
    // eve is in another class.
    const std::pair<ClassGoals, QString> cases[] = {
        {goals(15, 90, 20), QStringLiteral("5a: 2 of 3 practised 15 minutes this week, 1 of 3 reached 90 % "
                                           "accuracy, 2 of 3 reached 20 WPM")},
        {goals(std::nullopt, std::nullopt, 25), QStringLiteral("5a: 1 of 3 reached 25 WPM")},
        {ClassGoals{}, QString()},
    };
    for (const auto& [set, line] : cases)
        EXPECT_EQ(ClassPage::goalLine({QStringLiteral("5a"), set, {"anna", "bruno", "carla"}}, ClassPage::byLogin(learners)),
                  line);
}

TEST(ClassTableModel, MarksEachFigureAgainstItsGoal)
{
    LearnerFigures learner;
    learner.minutesThisWeek = 12.4;
    learner.medianSpeed = 31.5;
    learner.medianAccuracy = 88;
    learner.courseLetters = QStringLiteral("asdfjkl");
    const std::tuple<int, ClassGoals, QString> cases[] = {
        {ClassTableModel::Minutes, {}, QStringLiteral("12")},
        {ClassTableModel::Minutes, {.weeklyMinutes = 10}, QStringLiteral("12/10 ✓")},
        {ClassTableModel::Minutes, {.weeklyMinutes = 15}, QStringLiteral("12/15 ✗")},
        {ClassTableModel::Speed, {.speedTarget = 30}, QStringLiteral("31.5 ✓")},
        {ClassTableModel::Accuracy, {.accuracyMark = 90}, QStringLiteral("88.0 ✗")},
        {ClassTableModel::CourseLetters, {}, QStringLiteral("7")},
    };
    for (const auto& [column, goals, shown] : cases) {
        learner.goals = goals;
        EXPECT_EQ(ClassTableModel::cellText(learner, column), shown);
    }
}

// Each class, by name, then each of its learners; a learner in two classes is in both.
TEST(ClassReport, APageForEachClassAndEachOfItsLearnersWithTheirWeeks)
{
    const auto learner = [](const char* login, const char* classes, std::vector<WeekFigures> weeks) {
        LearnerFigures figures;
        figures.login = QString::fromLatin1(login);
        figures.classes = QString::fromLatin1(classes);
        figures.weeks = std::move(weeks);
        return figures;
    };
    const std::vector<LearnerFigures> learners = {
        learner("anna", "5b", {{10, 20}, {30, std::nullopt}}),
        learner("bruno", "5a, 5b", {{20, 30}, {std::nan(""), 40}}),
        learner("carla", "", {{0, 25}, {5, 26}}),
        learner("dora", "5b", {{60, 50}, {0, std::nullopt}}),
    };
    NoQuestions ui;
    ui.saveAnswer = QDir::temp().filePath(QStringLiteral("clavora-class-report-test.pdf"));
    ClassPage page(ui);
    page.answered({true, true, learners, {}});
    page.reportClicked(QDir::tempPath(), QDate(2026, 12, 7));
    QFile::remove(*ui.saveAnswer);
    QStringList titles;
    for (const ReportPage& printed : ui.printedPages)
        titles << printed.title + u':' + QString::number(printed.rows.size());
    EXPECT_EQ(titles.join(u' '), QStringLiteral("Class 5a:1 bruno:7 Class 5b:3 anna:7 bruno:7 dora:7 "
                                                "Learners in no class:1 carla:7"));
    // Class 5b: minutes per learner each week, a week's figure that is not a number left out;
    // the median of the learners' median speeds.
    const WeekChart& chart = ui.printedPages[2].chart;
    EXPECT_EQ(chart.weeks, QStringList({QStringLiteral("11-30"), QStringLiteral("12-07")}));
    EXPECT_EQ(chart.minutes, std::vector<double>({30, 15}));
    EXPECT_EQ(chart.speed, (std::vector<std::optional<double>>{30, 40}));
    EXPECT_EQ(ui.messages, QStringList(QStringLiteral("Report:The report is in clavora-class-report-test.pdf.")));
}

TEST(ClassReport, ASaveThatFailsSaysSo)
{
    NoQuestions ui;
    ui.saveAnswer = QStringLiteral("/proc/clavora-no-such-place/report.pdf");
    ClassPage page(ui);
    page.answered({true, true, {LearnerFigures{}}, {}});
    page.reportClicked(QDir::tempPath(), QDate(2026, 12, 7));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral("Report Error:The report could not be saved: ")))
        << ui.messages[0].toStdString();
}

} // namespace
} // namespace clavora
