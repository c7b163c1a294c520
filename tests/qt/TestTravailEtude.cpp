// The windows' study job asked for the whole table and the leads: its
// outcome carries each deal's results, the same as the core gives for the
// same sample.  A job whose thread the system refuses ends as failed.
#include <sys/resource.h>
#include <unistd.h>

#include <QTest>
#include <fstream>
#include <optional>

#include "fenetres/TravailEtude.h"
#include "run/PhaseResolution.h"

using namespace tirvalde;

class TestTravailEtude : public QObject {
  Q_OBJECT

 private slots:
  void TableEtEntamesDansLIssue() {
    TravailEtude::Parametres p;
    p.Modele = ModeleContraintes::Neutre();
    p.Modele.CalculeDrapeaux();
    p.Reglages.Declarant = Nord;
    p.Reglages.NbDonnes = 3;
    p.Reglages.NbThreads = 2;
    p.Reglages.Graine = 17;
    p.CouleurEtudiee = Pique;
    p.Etude.Table = true;
    p.Etude.Entames = true;
    p.Etude.Niveau = 2;
    TravailEtude travail(p);
    std::optional<IssueEtude> issue;
    connect(&travail, &TravailEtude::etudeFinie, &travail, [&](const IssueEtude& i) { issue = i; });
    travail.Lance();
    QTRY_VERIFY_WITH_TIMEOUT(issue.has_value(), 20 * 60 * 1000);
    travail.Attend();

    QCOMPARE(issue->Fin, IssueEtude::Complete);
    // The settings used, with the strain and declarer of the study.
    QCOMPARE(issue->Etude.CouleurEtudiee, Pique);
    QCOMPARE(issue->Etude.Declarant, Nord);
    QCOMPARE(issue->Etude.Contrat(), (TcontratEtude{2, Pique, Nord}));
    const BilanResolution& r = *issue->Resolution;
    QCOMPARE(r.Tables.size(), size_t{4});
    QCOMPARE(r.Entames.size(), size_t{4});
    const BilanResolution attendu = PhaseResolution(issue->Stock->Donnes, issue->Etude, 1, OptionsSolveur{}, {});
    for (int d = 1; d <= 3; ++d) {
      QVERIFY(r.Tables[d] == attendu.Tables[d]);
      QVERIFY(r.Entames[d] == attendu.Entames[d]);
      QCOMPARE(r.Tables[d][IndexTable(Pique, Nord)], r.LeveesDeclarant[d]);
    }
  }

  // The system refuses the job's thread (here its address space is full
  // while the job starts): the study ends as failed, through the event loop,
  // and the program goes on.
  void FilRefuse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    QSKIP("the sanitizers reserve more memory than the limit");
#endif
    TravailEtude::Parametres p;
    p.Modele = ModeleContraintes::Neutre();
    p.Modele.CalculeDrapeaux();
    p.Reglages.NbDonnes = 3;
    p.CouleurEtudiee = Coeur;
    TravailEtude travail(p);
    std::optional<IssueEtude> issue;
    connect(&travail, &TravailEtude::etudeFinie, &travail, [&](const IssueEtude& i) { issue = i; });
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    QVERIFY(pages > 0);
    rlimit avant{};
    QCOMPARE(getrlimit(RLIMIT_AS, &avant), 0);
    // Room for the small allocations of a refusal, not for a thread's stack.
    rlimit serre = avant;
    serre.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (1 << 20);
    QCOMPARE(setrlimit(RLIMIT_AS, &serre), 0);
    travail.Lance();
    setrlimit(RLIMIT_AS, &avant);
    QVERIFY(!issue.has_value());  // not from within Lance
    QTRY_VERIFY_WITH_TIMEOUT(issue.has_value(), 60 * 1000);
    QCOMPARE(issue->Fin, IssueEtude::Echouee);
    QVERIFY(!issue->Erreur.isEmpty());
    QVERIFY(issue->Stock != nullptr);
    QCOMPARE(issue->Etude.CouleurEtudiee, Coeur);
    travail.Attend();
  }
};

QTEST_MAIN(TestTravailEtude)
#include "TestTravailEtude.moc"
