// The command line: results, exit statuses, the messages that name the bad
// input, refused output and interruptions.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "model/Cartes.h"
#include "tests/commun/OutilsTests.h"

using tirvalde::LanceCli;
using tirvalde::LanceCommande;
using tirvalde::LitFichier;
using tirvalde::SortieCli;

struct CasMauvais {
  const char* Arguments;
  const char* Cite;  // the text the message must name
};
class CliMauvaiseEntree : public testing::TestWithParam<CasMauvais> {};
TEST_P(CliMauvaiseEntree, ExitTwoNamingTheText) {
  const SortieCli s = LanceCli(std::string("deal --threads 1 ") + GetParam().Arguments);
  EXPECT_EQ(s.Statut, 2) << s.Texte;
  EXPECT_NE(s.Texte.find(GetParam().Cite), std::string::npos) << s.Texte;
  EXPECT_EQ(std::count(s.Texte.begin(), s.Texte.end(), '\n'), 1) << s.Texte;
}
INSTANTIATE_TEST_SUITE_P(
    Cas, CliMauvaiseEntree,
    testing::Values(CasMauvais{"--frobnicate", "--frobnicate"}, CasMauvais{"--deals 0", "0"},
                    CasMauvais{"--deals 10000001", "10000001"}, CasMauvais{"--deals dix", "dix"},
                    CasMauvais{"--declarer X", "X"}, CasMauvais{"--strain Z", "Z"}, CasMauvais{"--hcp S=15-", "15-"},
                    CasMauvais{"--hcp Q=15-17", "Q"}, CasMauvais{"--length S.X=5-13", "S.X"},
                    CasMauvais{"--length S=5", "S"}, CasMauvais{"--aces N=0-5", "0-5"},
                    CasMauvais{"--suit-points N.S=4-11", "4-11"}, CasMauvais{"--shape 17", "17"},
                    CasMauvais{"--shape 'Hand 7777'", "Hand 7777"}, CasMauvais{"--lang de", "de"},
                    CasMauvais{"--constraints /nonexistent/c.txt", "/nonexistent/c.txt"},
                    CasMauvais{"--hcp S=25 --hcp N=16", "inconsistent"}, CasMauvais{"--hcp S=18-17", "inconsistent"},
                    // refused at once, where the dealer would draw up to the cap
                    CasMauvais{"--aces S=3-4 --aces N=3-4", "inconsistent"},
                    CasMauvais{"--pcs S=38-40", "inconsistent"}, CasMauvais{"--tricks S=13 --hcp S=0", "inconsistent"},
                    CasMauvais{"--shape 14 --length S.H=0", "inconsistent"}));

TEST(Cli, InconsistentInFrench) {
  const SortieCli s = LanceCli("deal --lang fr --length S.S=7 --length N.S=7");
  EXPECT_EQ(s.Statut, 2);
  EXPECT_EQ(s.Texte, "Vos paramètres sont incohérents. Recommencez SVP.\n");
}

TEST(Cli, SeededDealIsReproducibleAndListed) {
  const std::string arguments =
      "deal --deals 50 --seed 42 --threads 2 --hcp S=15-17 --shape 'Balanced hand [4432 + 4333 + 5332]' --list";
  const SortieCli a = LanceCli(arguments), b = LanceCli(arguments);
  ASSERT_EQ(a.Statut, 0) << a.Texte;
  const auto sansTemps = [](std::string texte) { return texte.substr(texte.find("North")); };
  EXPECT_EQ(sansTemps(a.Texte), sansTemps(b.Texte));
  EXPECT_NE(a.Texte.find(" Number of generated deals = "), std::string::npos);
  EXPECT_NE(a.Texte.find("        50  "), std::string::npos);
}

// The sample depends on the seed alone, and a seed drawn from the clock is
// given in the JSON so that the same sample can be dealt again.
TEST(Cli, SeedAloneGivesTheSample) {
  const std::string arguments = "deal --deals 100 --hcp S=15-17 --list --json";
  // The same deals, attempts and report (text and JSON) on 1, 2 and 5
  // threads; 100 deals make 7 blocks, more than 5 threads can share evenly.
  auto sansTemps = [](std::string texte) {
    return texte.erase(texte.find(" Time "), texte.find(" Seed ") - texte.find(" Time "));
  };
  nlohmann::json reference;
  std::string texteReference;
  for (const int threads : {1, 2, 5}) {
    SCOPED_TRACE(threads);
    const std::string t = " --seed 7 --threads " + std::to_string(threads);
    const SortieCli json = LanceCli(arguments + t), texte = LanceCli("deal --deals 100 --hcp S=15-17 --list" + t);
    ASSERT_EQ(json.Statut, 0) << json.Texte;
    ASSERT_EQ(texte.Statut, 0) << texte.Texte;
    auto j = nlohmann::json::parse(json.Texte);
    // Written piece by piece, the document is still the text dump(2) gives.
    EXPECT_EQ(json.Sortie, j.dump(2) + "\n");
    EXPECT_EQ(j["seed"], 7u);
    EXPECT_EQ(j["threads"], threads);
    j.erase("threads");
    j.erase("dealing_seconds");
    if (threads == 1) {
      reference = j, texteReference = sansTemps(texte.Sortie);
      continue;
    }
    EXPECT_EQ(j, reference);
    EXPECT_EQ(sansTemps(texte.Sortie), texteReference);
  }

  const SortieCli horloge = LanceCli(arguments + " --threads 2");
  ASSERT_EQ(horloge.Statut, 0) << horloge.Texte;
  auto c = nlohmann::json::parse(horloge.Texte);
  const uint64_t graine = c["seed"].get<uint64_t>();
  const SortieCli encore = LanceCli(arguments + " --threads 1 --seed " + std::to_string(graine));
  auto d = nlohmann::json::parse(encore.Texte);
  EXPECT_EQ(c["deals_pbn"], d["deals_pbn"]);
  EXPECT_EQ(c["attempts"], d["attempts"]);
  // The text report ends with the seed.
  const SortieCli texte = LanceCli("deal --deals 5 --seed 123 --lang fr");
  EXPECT_NE(texte.Texte.find("\n Graine                    = 123\n"), std::string::npos) << texte.Texte;
}

TEST(Cli, JsonAndPbn) {
  const auto fichier = std::filesystem::temp_directory_path() / "tirvalde_test_cli.pbn";
  const SortieCli s = LanceCli("deal --deals 20 --seed 3 --declarer N --json --list --pbn " + fichier.string());
  ASSERT_EQ(s.Statut, 0) << s.Texte;
  const auto j = nlohmann::json::parse(s.Texte);
  EXPECT_EQ(j["deals"], 20);
  EXPECT_EQ(j["declarer"], "N");
  EXPECT_EQ(j["attempts"], 20);
  EXPECT_EQ(j["deals_pbn"].size(), 20u);
  EXPECT_EQ(j["probabilities"]["declarer"], 1.0);
  const std::string contenu = LitFichier(fichier.string());
  EXPECT_EQ(contenu.rfind("% PBN 2.1\r\n% EXPORT\r\n", 0), 0u);
  EXPECT_NE(contenu.find("[Board \"20\"]"), std::string::npos);
  EXPECT_NE(contenu.find("[Deal \"" + j["deals_pbn"][19].get<std::string>().substr(0, 2)), std::string::npos);
  std::filesystem::remove(fichier);
}

TEST(Cli, ConstraintFile) {
  const auto fichier = std::filesystem::temp_directory_path() / "tirvalde_test_contraintes.txt";
  std::ofstream(fichier) << "# strong two\nhcp S=22-24\nshape 4\naces N=0\n";
  const SortieCli s = LanceCli("deal --deals 5 --seed 8 --json --constraints " + fichier.string());
  ASSERT_EQ(s.Statut, 0) << s.Texte;
  EXPECT_GT(nlohmann::json::parse(s.Texte)["attempts"].get<int>(), 5);
  std::ofstream(fichier) << "hcp S=22-24\nhcp S:22\n";
  const SortieCli faux = LanceCli("deal --constraints " + fichier.string());
  EXPECT_EQ(faux.Statut, 2);
  EXPECT_NE(faux.Texte.find("line 2"), std::string::npos) << faux.Texte;
  std::filesystem::remove(fichier);
}

TEST(Cli, CapOnAttemptsStopsWithStatusThree) {
  const SortieCli s = LanceCli("deal --deals 3 --threads 2 --length S.S=13 --max-attempts 100000");
  EXPECT_EQ(s.Statut, 3) << s.Texte;
  EXPECT_NE(s.Texte.find("No deal met the constraints after 100 000 random deals."), std::string::npos) << s.Texte;
  // Accepted deals count as attempts: the cap of one stops after the first.
  const SortieCli un = LanceCli("deal --deals 1000 --threads 2 --max-attempts 1");
  EXPECT_EQ(un.Statut, 3) << un.Texte;
  EXPECT_NE(un.Texte.find("Stopped after 1 random deals: 1 of 1000 deals"), std::string::npos) << un.Texte;
}

// ---------------------------------------------------------------------------
// Option values, unreadable or endless input, refused output, signals.

namespace {

// Runs the CLI with `arguments` through `exec` (so `pendant` gets the CLI's
// pid), its standard output sent to `redirection` ("" = the pipe of
// LanceCommande).  `script`, when given, is the shell line run instead.
SortieCli Execute(const std::string& arguments, const std::string& redirection,
                  const std::function<void(pid_t, int)>& pendant = {}, const std::string& script = {}) {
  const std::string ligne = script.empty() ? "exec " + std::string(TIRVALDE_CLI) + " " + arguments : script;
  return LanceCommande(redirection.empty() ? ligne : ligne + " " + redirection, pendant);
}

// The saved deals of the fixture, one per line without their results.
std::string FichierDonnes(int n) {
  std::string texte;
  for (const tirvalde::DonneSauvee& d : tirvalde::LitDonnesSauvees(n)) texte += d.texte + "\n";
  return texte;
}

std::string EcritTemporaire(const std::string& nom, const std::string& contenu) {
  const std::string chemin = testing::TempDir() + nom;
  std::ofstream(chemin, std::ios::binary) << contenu;
  return chemin;
}

}  // namespace

// Whole command lines refused with exit 2 and one line naming the text.
class CliValeurRefusee : public testing::TestWithParam<CasMauvais> {};
TEST_P(CliValeurRefusee, ExitTwoNamingTheText) {
  const SortieCli s = LanceCli(GetParam().Arguments);
  EXPECT_EQ(s.Statut, 2) << s.Texte;
  EXPECT_NE(s.Texte.find(GetParam().Cite), std::string::npos) << s.Texte;
  EXPECT_EQ(std::count(s.Texte.begin(), s.Texte.end(), '\n'), 1) << s.Texte;
}
INSTANTIATE_TEST_SUITE_P(
    Cas, CliValeurRefusee,
    testing::Values(
        CasMauvais{"nonsense", "unknown subcommand \"nonsense\""},
        CasMauvais{"deal --deals abc", "\"abc\" is not a number"},
        CasMauvais{"deal --deals 5x", "\"5x\" is not a number"},
        CasMauvais{"deal --threads 257", "257 not in range 1 to 256"}, CasMauvais{"deal --seed -1", "-1 not in range"},
        CasMauvais{"deal --seed 18446744073709551616", "18446744073709551616 not in range"},
        CasMauvais{"deal --seed 99999999999999999999", "99999999999999999999 not in range"},
        CasMauvais{"deal --seed ''", "\"\" is not a number"},
        CasMauvais{"deal --seed 0x10", "\"0x10\" is not a number"},
        CasMauvais{"deal --max-attempts -1", "-1 not in range"}, CasMauvais{"deal --max-attempts 0", "0 not in range"},
        CasMauvais{"deal --max-attempts 18446744073709551616", "18446744073709551616 not in range"},
        CasMauvais{"deal --pbn ''", "--pbn: the value is empty"},
        CasMauvais{"deal --constraints ''", "--constraints: the value is empty"},
        CasMauvais{"deal --shape ''", "--shape: the value is empty"}, CasMauvais{"deal --json=2", "json"},
        CasMauvais{"study --list=1", "list"},
        CasMauvais{"study --deals 3 --pbn same.out --csv ./same.out", "same file \"./same.out\""},
        // Bad bytes are escaped and a long value is cut.
        CasMauvais{"deal --deals \"$(printf 'a\\001\\tb\\377')\"", "\"a\\x01\\tb\\xFF\" is not a number"},
        CasMauvais{"deal --strain $(printf 'Z%.0s' $(seq 500))", "ZZZZ...\""},
        CasMauvais{"deal --lang fr --deals dix", "la valeur \"dix\" n'est pas un nombre"},
        CasMauvais{"deal --lang fr --hcp S=x", "--hcp: plage fausse \"x\" dans \"S=x\" (nombres de 0 à 37)"},
        CasMauvais{"deal --lang fr --length Z.S=5", "--length: joueur ou couleur inconnus \"Z.S\""},
        CasMauvais{"deal --lang fr --shape 17", "--shape: forme inconnue \"17\""},
        CasMauvais{"solve --strains X --input /dev/null", "bad strain \"X\""},
        CasMauvais{"solve --declarers Q --input /dev/null", "bad declarer \"Q\""},
        CasMauvais{"solve --input ''", "--input: the value is empty"},
        CasMauvais{"solve --threads 0 --input /dev/null", "0 not in range 1 to 256"},
        CasMauvais{"solve --dealer Q --input /dev/null", "bad dealer \"Q\" or vulnerability \"None\""},
        CasMauvais{"solve --lang fr --vul Z --input /dev/null", "donneur \"N\" ou vulnérabilité \"Z\""},
        CasMauvais{"bench --count ten", "\"ten\" is not a number"},
        CasMauvais{"bench --strain X", "bad strain \"X\""}));

// One set of spellings for strains and declarers in every command.
TEST(Cli, StrainSpellingsAreTheSameEverywhere) {
  for (const auto& [ecrite, lue] : std::map<std::string, std::string>{
           {"N", "NT"}, {"nt", "NT"}, {"SA", "NT"}, {"p", "S"}, {"S", "S"}, {"H", "H"}, {"k", "D"}, {"T", "C"}}) {
    const SortieCli s = LanceCli("deal --deals 1 --json --declarer o --strain " + ecrite);
    ASSERT_EQ(s.Statut, 0) << ecrite << ": " << s.Texte;
    const auto j = nlohmann::json::parse(s.Texte);
    EXPECT_EQ(j["strain"], lue) << ecrite;
    EXPECT_EQ(j["declarer"], "W") << ecrite;
  }
  const std::string donnes = EcritTemporaire("epellations.txt", FichierDonnes(1));
  const SortieCli court = Execute("solve --strains n,P --declarers o --input " + donnes, "");
  const SortieCli long_ = Execute("solve --strains NT,S --declarers W --input " + donnes, "");
  EXPECT_EQ(court.Statut, 0) << court.Erreurs;
  EXPECT_EQ(court.Sortie, long_.Sortie);
}

// Files as people write them (byte-order mark, CR LF, CR alone), and files
// that are no text: exit 2 with the line or the system's reason, reading
// never growing without bound.
struct CasFichier {
  const char* Nom;
  const char* Commande;  // FILE stands for the path
  std::string Contenu;   // empty: FILE is Chemin
  const char* Chemin;
  int Statut;
  const char* Message;  // in stderr ("" for none)
};
class CliFichiers : public testing::TestWithParam<CasFichier> {};
TEST_P(CliFichiers, ReadAsExpected) {
  const CasFichier& cas = GetParam();
  const std::string chemin = cas.Contenu.empty() ? cas.Chemin : EcritTemporaire(cas.Nom, cas.Contenu);
  std::string commande = cas.Commande;
  commande.replace(commande.find("FILE"), 4, chemin);
  const SortieCli f = Execute(commande, "");
  EXPECT_EQ(f.Statut, cas.Statut) << f.Erreurs;
  EXPECT_NE(f.Erreurs.find(cas.Message), std::string::npos) << f.Erreurs;
  if (cas.Statut == 0 && std::string(cas.Commande).rfind("deal", 0) == 0) {
    // hcp S=22-24 applied: more random deals drawn than deals kept.
    EXPECT_GT(nlohmann::json::parse(f.Sortie)["attempts"].get<int>(), 5) << f.Sortie;
  }
  if (std::string(cas.Commande).rfind("solve", 0) == 0 && f.Statut == 0) {
    EXPECT_EQ(std::count(f.Sortie.begin(), f.Sortie.end(), '\n'), 2) << f.Sortie;
  }
}
// Two deals written out here: the cases are built before any test runs.
const std::string DeuxDonnes =
    "S:A97652.T5.3.JT98 K83.KQ432.K64.32 Q.9876.AJ82.Q764 JT4.AJ.QT975.AK5\n"
    "S:QJ.QT72.A76.KJ97 87.KJ8.98542.Q86 AT932.A63.JT3.T4 K654.954.KQ.A532\n";
std::string AvecFins(std::string texte, const std::string& fin) {
  for (size_t i = 0; (i = texte.find('\n', i)) != std::string::npos; i += fin.size()) texte.replace(i, 1, fin);
  return texte;
}
INSTANTIATE_TEST_SUITE_P(
    Cas, CliFichiers,
    testing::Values(
        CasFichier{"Bom", "deal --deals 5 --seed 1 --json --constraints FILE",
                   "\xEF\xBB\xBFhcp S=22-24\r\naces N=0\r\n", "", 0, ""},
        CasFichier{"CrSeul", "deal --deals 5 --seed 1 --json --constraints FILE", "# two\rhcp S=22-24\races N=0", "", 0,
                   ""},
        CasFichier{"CrSeulFaux", "deal --constraints FILE", "hcp S=22-24\rhcp S:22\r", "", 2, "line 2"},
        CasFichier{"LigneFausseEnFrancais", "deal --lang fr --constraints FILE", "hcp S=22-24\naces N\n", "", 2,
                   "ligne 2 \"aces N\" : <joueur>=<min>-<max> attendu dans \"N\""},
        CasFichier{"LigneLongue", "deal --constraints FILE", "hcp S=22-24\n#" + std::string(5000, 'x') + "\nhcp Q=1\n",
                   "", 2, "line 2 is longer than 4096 characters"},
        CasFichier{"Dossier", "deal --constraints FILE", "", "/tmp", 2, "cannot read \"/tmp\": Is a directory"},
        CasFichier{"SansFin", "deal --constraints FILE", "", "/dev/zero", 2, "line 1 is longer than 4096"},
        CasFichier{"DonnesBom", "solve --strains NT --declarers S --input FILE",
                   "\xEF\xBB\xBF" + AvecFins(DeuxDonnes, "\r\n"), "", 0, ""},
        CasFichier{"DonnesCrSeul", "solve --strains NT --declarers S --input FILE", AvecFins(DeuxDonnes, "\r"), "", 0,
                   ""},
        CasFichier{"DonnesDossier", "solve --input FILE", "", "/tmp", 2, "Is a directory"},
        CasFichier{"DonnesSansFin", "solve --input FILE", "", "/dev/zero", 2, "line 1 is longer than 4096"},
        CasFichier{"DonnesAbsentes", "solve --input FILE", "", "/nonexistent/d.txt", 2, "No such file"},
        // The deals before a line too long are still solved.
        CasFichier{"DonnesLigneLongue", "solve --strains NT --declarers S --input FILE",
                   DeuxDonnes + std::string(5000, ' ') + "x\n", "", 2, "line 3 is longer than 4096"}),
    [](const auto& info) { return std::string(info.param.Nom); });

// --pbn and --csv naming one file through a link, even to a file not made
// yet: refused before anything is written.
TEST(Cli, PbnAndCsvOneFileThroughALink) {
  const std::string dossier = testing::TempDir() + "un_fichier/";
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  std::filesystem::create_symlink("a.pbn", dossier + "lien.csv");
  const SortieCli f = Execute("study --deals 3 --pbn " + dossier + "a.pbn --csv " + dossier + "lien.csv", "");
  EXPECT_EQ(f.Statut, 2) << f.Erreurs;
  EXPECT_NE(f.Erreurs.find("name the same file"), std::string::npos) << f.Erreurs;
  EXPECT_FALSE(std::filesystem::exists(dossier + "a.pbn"));
  std::filesystem::remove_all(dossier);
}

// A link to a file not made yet: the file is made where the link points,
// beside it first.  A write that fails there leaves neither the link's
// target half written nor the link removed.
TEST(Cli, FileThroughALinkToAFileNotMadeYet) {
  const std::string dossier = testing::TempDir() + "lien_pendant/";
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier + "vers");
  std::filesystem::create_symlink("vers/cible.csv", dossier + "lien.csv");
  const std::string etude =
      "exec " + std::string(TIRVALDE_CLI) + " study --deals 60 --seed 2 --csv " + dossier + "lien.csv >/dev/null";
  const SortieCli refusee = Execute("", "", {}, "trap '' XFSZ; ulimit -f 2; " + etude);
  EXPECT_EQ(refusee.Statut, 1) << refusee.Erreurs;
  EXPECT_NE(refusee.Erreurs.find("File too large"), std::string::npos) << refusee.Erreurs;
  EXPECT_TRUE(std::filesystem::is_symlink(dossier + "lien.csv"));
  EXPECT_TRUE(std::filesystem::is_empty(dossier + "vers"));
  const SortieCli ecrite = Execute("", "", {}, etude);
  ASSERT_EQ(ecrite.Statut, 0) << ecrite.Erreurs;
  EXPECT_TRUE(std::filesystem::is_symlink(dossier + "lien.csv"));
  const std::string csv = tirvalde::LitFichier(dossier + "vers/cible.csv");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 61);  // the header and 60 deals
  std::filesystem::remove_all(dossier);
}

// Standard output full or closed: exit 1 and the reason, for every command.
TEST(Cli, RefusedOutputIsExitOne) {
  const std::string donnes = EcritTemporaire("sortie_refusee.txt", FichierDonnes(2));
  for (const std::string redirection : {">/dev/full", ">&-"})
    for (const std::string& commande :
         std::vector<std::string>{"deal --deals 5 --list", "deal --deals 5 --json", "study --deals 3 --json",
                                  "solve --strains NT --declarers S --input " + donnes, "bench --count 1"}) {
      const SortieCli f = Execute(commande, redirection);
      EXPECT_EQ(f.Statut, 1) << commande << " " << redirection << ": " << f.Erreurs;
      EXPECT_NE(f.Erreurs.find("cannot write to standard output: "), std::string::npos) << f.Erreurs;
    }
  // Files refused: exit 1 and the reason, and the device is never removed
  // (a link to it here, so that a fault would remove only the link).
  const std::string plein = testing::TempDir() + "plein";
  std::filesystem::remove(plein);
  std::filesystem::create_symlink("/dev/full", plein);
  for (const auto& [commande, message] : std::vector<std::pair<std::string, std::string>>{
           {"deal --deals 3 --pbn " + plein, "cannot write the PBN file"},
           {"study --deals 3 --pbn " + plein, "cannot write the PBN file"},
           {"study --deals 3 --csv " + plein, "cannot write the CSV file"},
           {"solve --strains NT --declarers S --input " + donnes + " --pbn " + plein, "cannot write the PBN file"}}) {
    const SortieCli f = Execute(commande, ">/dev/null");
    EXPECT_EQ(f.Statut, 1) << commande << ": " << f.Erreurs;
    EXPECT_NE(f.Erreurs.find(message + " \"" + plein + "\": No space left"), std::string::npos) << f.Erreurs;
    EXPECT_TRUE(std::filesystem::is_symlink(plein)) << commande;
  }
  std::filesystem::remove(plein);
}

// A huge processor count is bounded like --threads, and a sample of three
// deals starts no more than three workers per phase.
TEST(Cli, ProcessorCountIsBounded) {
  setenv("NUMBER_OF_PROCESSORS", "100000", 1);
  const SortieCli f = Execute("study --deals 3 --json", "");
  unsetenv("NUMBER_OF_PROCESSORS");
  ASSERT_EQ(f.Statut, 0) << f.Erreurs;
  EXPECT_EQ(nlohmann::json::parse(f.Sortie)["threads"], 256);
}

// Under a memory limit the system refuses most of 256 threads (and the
// solvers of some that start): the others do all the work, and the results
// are those of a run without limit.
TEST(Cli, FewerThreadsWhenTheSystemRefusesThem) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers reserve more memory than the limit";
#endif
  const std::string commande = "study --deals 60 --threads 256 --seed 5 --json --list";
  const SortieCli libre = Execute(commande, "");
  const std::string ligne = "ulimit -v 600000; exec " + std::string(TIRVALDE_CLI) + " " + commande;
  const SortieCli borne = Execute("", "", {}, ligne);
  ASSERT_EQ(libre.Statut, 0) << libre.Erreurs;
  ASSERT_EQ(borne.Statut, 0) << borne.Erreurs;
  const auto a = nlohmann::json::parse(libre.Sortie), b = nlohmann::json::parse(borne.Sortie);
  EXPECT_EQ(a["rejected"], 0);
  // Under the limit a deal may still meet the memory bound while its table
  // grows; it is then counted apart, never given a wrong result.
  EXPECT_EQ(b["rejected_invalid"], 0);
  EXPECT_EQ(b["rejected"], b["rejected_memory_bound"]);
  const auto& attendues = a["declarer_tricks"];
  const auto& trouvees = b["declarer_tricks"];
  ASSERT_EQ(trouvees.size(), attendues.size());
  int resolues = 0, faites = 0;
  for (size_t d = 0; d < trouvees.size(); ++d) {
    if (trouvees[d] == -1) continue;
    ++resolues;
    faites += trouvees[d] >= 9;
    EXPECT_EQ(trouvees[d], attendues[d]) << "deal " << d + 1;
  }
  EXPECT_EQ(resolues + b["rejected"].get<int>(), 60);
  EXPECT_GT(resolues, 0);
  // The made games and their interval rest on the deals solved: a deal given
  // up is no failed game.
  EXPECT_EQ(b["made"]["count"], faites);
  EXPECT_NEAR(b["made"]["percent"].get<double>(), 100.0 * faites / resolues, 0.006);
}

// Deals given up at the memory bound are no failed games: with every deal
// given up, the made games rest on no deal, and the interval says nothing.
// The limit that lets the program start but not solve depends on the
// machine, so it is sought from above.
TEST(Cli, DealsGivenUpAreNoFailedGames) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers reserve more memory than the limit";
#endif
  const std::string commande = std::string(TIRVALDE_CLI) + " study --deals 20 --seed 5 --threads 1";
  for (int limite = 40000; limite >= 14000; limite -= 2000) {
    const std::string prefixe = "ulimit -v " + std::to_string(limite) + "; exec ";
    const SortieCli json = Execute("", "", {}, prefixe + commande + " --json");
    if (json.Statut != 0) break;
    const auto j = nlohmann::json::parse(json.Sortie);
    if (j["rejected"] != 20) continue;
    EXPECT_EQ(j["made"]["count"], 0);
    EXPECT_EQ(j["made"]["ci95"], nlohmann::json::array({0.0, 100.0}));
    EXPECT_EQ(j["tricks"], nlohmann::json::object());
    const SortieCli texte = Execute("", "", {}, prefixe + commande + " --lang en");
    ASSERT_EQ(texte.Statut, 0) << texte.Erreurs;
    EXPECT_EQ(texte.Sortie.find("95% interval"), std::string::npos) << texte.Sortie;
    EXPECT_NE(texte.Sortie.find("Deals the solver could not solve = 20"), std::string::npos) << texte.Sortie;
    return;
  }
  GTEST_SKIP() << "no limit here lets the program start and gives up every deal";
}

// A shape entry replaces South's lengths, and says so.
TEST(Cli, ShapeOverridingSouthLengthsIsSaid) {
  const SortieCli f = Execute("deal --deals 20 --json --list --length S.S=5 --shape 0", "");
  ASSERT_EQ(f.Statut, 0) << f.Erreurs;
  EXPECT_EQ(f.Erreurs, "tirvalde-cli: South's shape entry replaces the lengths given for South.\n");
  const auto rapport = nlohmann::json::parse(f.Sortie);
  for (const auto& donne : rapport["deals_pbn"]) {
    // North first: South is the third hand; 4-3-3-3 has at most four spades.
    std::istringstream mains(donne.get<std::string>().substr(2));
    std::string main;
    for (int k = 0; k < 3; ++k) mains >> main;
    EXPECT_LE(main.find('.'), 4u) << donne;
  }
  EXPECT_EQ(Execute("deal --deals 2 --length S.S=5", ">/dev/null").Erreurs, "");
}

// The number in "N of M deals <what>." of a message.
int Compte(const std::string& message, const std::string& quoi) {
  const size_t fin = message.find(" deals " + quoi);
  if (fin == std::string::npos) return -1;
  size_t debut = message.rfind('.', fin);
  debut = debut == std::string::npos ? 0 : debut + 1;
  return std::atoi(message.substr(debut, message.find(" of ", debut) - debut).c_str());
}

void Attends(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Waits until the process has used `secondes` of processor time, its threads
// together: it has then done some work however loaded the machine or slow
// the build (the sanitizers).
void AttendsTravail(pid_t pid, double secondes) {
  const double tics = static_cast<double>(sysconf(_SC_CLK_TCK));
  for (int attente = 0; attente < 300000; attente += 10, Attends(10)) {
    std::ifstream fichier("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    const size_t parenthese = stat.rfind(')');
    if (parenthese == std::string::npos) return;
    // After the name: the state (field 3) ... user and system time (14, 15).
    std::istringstream champs(stat.substr(parenthese + 1));
    std::string champ;
    for (int k = 3; k <= 13; ++k) champs >> champ;
    double utilisateur = 0, systeme = 0;
    champs >> utilisateur >> systeme;
    if (utilisateur + systeme >= secondes * tics) return;
  }
}

// Ctrl-C and SIGTERM stop every phase with exit 3 and say what was done.
TEST(Cli, SignalsStopEveryPhase) {
  for (int signal : {SIGINT, SIGTERM}) {
    // Dealing a set that almost never comes.
    SortieCli f = Execute("deal --deals 3 --threads 1 --length S.S=13", ">/dev/null", [&](pid_t pid, int) {
      Attends(300);
      kill(pid, signal);
    });
    EXPECT_EQ(f.Statut, 3) << f.Erreurs;
    EXPECT_EQ(Compte(f.Erreurs, "dealt"), 0) << f.Erreurs;
    EXPECT_NE(f.Erreurs.find("The study was cancelled."), std::string::npos);

    // Solving within a study: the report and the histogram of the deals
    // solved so far.
    f = Execute("study --deals 3000 --threads 1", "", [&](pid_t pid, int) {
      Attends(1000);
      kill(pid, signal);
    });
    EXPECT_EQ(f.Statut, 3) << f.Erreurs;
    const int resolues = Compte(f.Erreurs, "solved");
    EXPECT_GE(resolues, 0) << f.Erreurs;
    EXPECT_LT(resolues, 3000) << f.Erreurs;
    EXPECT_NE(f.Sortie.find(" on a sample of " + std::to_string(resolues) + " random deals"), std::string::npos)
        << f.Sortie;
    EXPECT_NE(f.Sortie.find(" Number of generated deals = "), std::string::npos) << f.Sortie;
  }
}

// `solve` interrupted prints the deals solved, in input order, each with its
// saved result, and says how many there are.  The saved deals four times
// over, and six seconds of processor time before the signal: under the
// thread sanitizer a deal takes a second or more, so that three seconds
// could pass before either thread had finished its first deal, and a fast
// machine still has deals left.
TEST(Cli, InterruptedSolvePrintsWhatWasSolved) {
  const std::string cinqCents = FichierDonnes(500);
  const std::string donnes = EcritTemporaire("solve_interrompu.txt", cinqCents + cinqCents + cinqCents + cinqCents);
  const SortieCli fin =
      Execute("solve --threads 2 --strains S --declarers S --input " + donnes, "", [](pid_t pid, int) {
        AttendsTravail(pid, 6);
        kill(pid, SIGINT);
      });
  EXPECT_EQ(fin.Statut, 3) << fin.Erreurs;
  const int resolues = Compte(fin.Erreurs, "solved");
  EXPECT_EQ(std::count(fin.Sortie.begin(), fin.Sortie.end(), '\n'), resolues) << fin.Erreurs;
  EXPECT_GT(resolues, 0) << fin.Erreurs;
  EXPECT_LT(resolues, 2000) << fin.Erreurs;
  // Each line is a deal of the file followed by its saved tricks (spades, South).
  std::map<std::string, std::string> sauvees;
  for (const tirvalde::DonneSauvee& d : tirvalde::LitDonnesSauvees(500))
    sauvees[d.texte] = std::to_string(d.levees[tirvalde::IndexSauve(tirvalde::Pique, tirvalde::Sud)]);
  std::istringstream lignes(fin.Sortie);
  for (std::string ligne; std::getline(lignes, ligne);) {
    const size_t espace = ligne.rfind(' ');
    EXPECT_EQ(sauvees[ligne.substr(0, espace)], ligne.substr(espace + 1)) << ligne;
  }
}

// Interrupted while writing: the listing says how many deal lines went out
// (and exactly those did), and a PBN file being written is removed.
TEST(Cli, InterruptedWhileWriting) {
  // Standard output is a pipe nobody reads: the listing blocks once it is full.
  const SortieCli liste = Execute("deal --deals 100000 --threads 2 --list", "", [](pid_t pid, int tube) {
    for (int attente = 0, octets = 0; attente < 10000 && octets < 60000; attente += 5) {
      Attends(5);
      ioctl(tube, FIONREAD, &octets);
    }
    kill(pid, SIGINT);
  });
  EXPECT_EQ(liste.Statut, 3) << liste.Erreurs;
  const int ecrites = Compte(liste.Erreurs, "written");
  EXPECT_GT(ecrites, 0) << liste.Erreurs;
  EXPECT_LT(ecrites, 100000) << liste.Erreurs;
  EXPECT_EQ(Compte(liste.Erreurs, "dealt"), 100000) << liste.Erreurs;
  // The report's lines, the heading and an empty line, then whole deal lines.
  const size_t entete = liste.Sortie.find("\n\n", liste.Sortie.find("Time")) + 2;
  const std::string lignes = liste.Sortie.substr(entete);
  EXPECT_EQ(std::count(lignes.begin(), lignes.end(), '\n'), ecrites);
  EXPECT_TRUE(lignes.empty() || lignes.back() == '\n');

  // Dealing takes a moment; the file is written beside its path once it is
  // over.  Interrupted then, the unfinished file is removed, and a file that
  // was at the path keeps what it held.
  const std::string dossier = testing::TempDir() + "interrompu/", pbn = dossier + "interrompu.pbn";
  for (const bool existait : {false, true}) {
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    if (existait) std::ofstream(pbn) << "old\n";
    const SortieCli fichier =
        Execute("deal --deals 300000 --threads 2 --pbn " + pbn, ">/dev/null", [&](pid_t pid, int) {
          auto commence = [&] {
            std::error_code erreur;
            for (const auto& f : std::filesystem::directory_iterator(dossier, erreur))
              if (f.path().filename().string().rfind(".tirvalde-", 0) == 0 && f.file_size(erreur) > 0 && !erreur)
                return true;
            return false;
          };
          for (int attente = 0; attente < 120000 && !commence(); ++attente) Attends(1);
          kill(pid, SIGTERM);
        });
    EXPECT_EQ(fichier.Statut, 3) << fichier.Erreurs;
    EXPECT_EQ(fichier.Erreurs.find("The unfinished file \"" + pbn + "\" was removed.") != std::string::npos, !existait)
        << fichier.Erreurs;
    EXPECT_EQ(Compte(fichier.Erreurs, "dealt"), 300000) << fichier.Erreurs;
    EXPECT_EQ(std::filesystem::exists(pbn), existait);
    if (existait) {
      EXPECT_EQ(LitFichier(pbn), "old\n");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier), {}), existait ? 1 : 0);
  }
  std::filesystem::remove_all(dossier);
}

// Interrupted while writing a file, or while opening a pipe that waits for
// its reader: exit 3, and the message says how many deals were done.  The
// file is a named pipe here, its buffer cut to one page, so that the writer
// blocks after a few lines.
TEST(Cli, InterruptedWhileWritingAFile) {
  const std::string tube = testing::TempDir() + "tube_" + std::to_string(getpid());
  // A PBN file for `solve` whose header alone fills the pipe; one deal.
  std::string entete = "% PBN 2.1\n";
  for (int k = 0; k < 60; ++k) entete += "% " + std::string(100, 'x') + "\n";
  const std::string pbn = EcritTemporaire(
      "entete_longue.pbn", entete + "\n[Board \"1\"]\n[Deal \"" + FichierDonnes(1).substr(0, 69) + "\"]\n");
  struct Cas {
    std::string Commande;  // FILE stands for the pipe
    bool Lecteur;          // the pipe has a reader (that does not read) from the start
    const char* Fait;
  };
  for (const Cas& cas : {Cas{"study --deals 20 --threads 2 --pbn FILE", true, "20 of 20 deals solved."},
                         Cas{"deal --deals 100 --pbn FILE", true, "100 of 100 deals dealt."},
                         Cas{"solve --threads 1 --input " + pbn + " --pbn FILE", true, "1 of 1 deals solved."},
                         Cas{"study --deals 3 --threads 1 --csv FILE", false, "3 of 3 deals solved."}}) {
    std::filesystem::remove(tube);
    ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
    int lecteur = cas.Lecteur ? open(tube.c_str(), O_RDWR | O_NONBLOCK) : -1;
    if (lecteur >= 0) fcntl(lecteur, F_SETPIPE_SZ, 4096);
    std::string commande = cas.Commande;
    commande.replace(commande.find("FILE"), 4, tube);
    const SortieCli f = Execute(commande, "", [&](pid_t pid, int sortie) {
      // Until the pipe is full, or (no reader) the report is out and the
      // command waits in opening the pipe.
      for (int attente = 0, octets = 0; attente < 120000; attente += 5) {
        Attends(5);
        if (ioctl(lecteur >= 0 ? lecteur : sortie, FIONREAD, &octets) == 0 && octets >= (lecteur >= 0 ? 4096 : 1))
          break;
      }
      Attends(200);
      kill(pid, SIGTERM);
      Attends(100);
      // The line begun is finished before the writer stops: let it through.
      if (lecteur < 0) lecteur = open(tube.c_str(), O_RDONLY | O_NONBLOCK);
      std::array<char, 4096> tampon;
      for (int k = 0; k < 50; ++k, Attends(10))
        while (read(lecteur, tampon.data(), tampon.size()) > 0) {
        }
    });
    close(lecteur);
    EXPECT_EQ(f.Statut, 3) << commande << ": " << f.Erreurs;
    EXPECT_NE(f.Erreurs.find(std::string("The study was cancelled. ") + cas.Fait), std::string::npos)
        << commande << ": " << f.Erreurs;
  }
  std::filesystem::remove(tube);
}
