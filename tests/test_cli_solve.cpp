// `tirvalde-cli solve` with the table, par, the opening leads, JSON Lines and
// PBN files in and out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "results/Par.h"
#include "solver/TableDM.h"
#include "tests/commun/AideSolveur.h"

namespace tirvalde {
namespace {

using namespace essais;

// Splits at each newline and drops it, so a final newline adds no empty entry and the size is the
// number of lines printed. A carriage return would stay at the end of its line.
std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> lignes;
  std::istringstream in(texte);
  for (std::string l; std::getline(in, l);) lignes.push_back(l);
  return lignes;
}

// A temporary file holding the first `n` saved deals, one per line.
class CliSolve : public ::testing::Test {
 protected:
  void SetUp() override {
    donnes_ = LitDonnesSauvees(2);
    // The running test's name goes into the path, so tests of this fixture run at the same time
    // don't overwrite or delete each other's files.
    dossier_ = std::filesystem::temp_directory_path() /
               ("tirvalde_cli_solve_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dossier_);
    std::ofstream f(Chemin("donnes.txt"));
    // The tests expect as many results as saved deals, so this comment line must produce none.
    f << "# two saved deals\n";
    for (const DonneSauvee& d : donnes_) f << d.texte << "\n";
  }
  void TearDown() override { std::filesystem::remove_all(dossier_); }
  std::string Chemin(const char* nom) const { return (dossier_ / nom).string(); }

  // Each deal has 20 results in `levees`, at strain * 4 + declarer, with strains C, D, H, S, NT
  // and declarers S, W, N, E. Notrump by North is 4 * 4 + 2 = 18.
  std::vector<DonneSauvee> donnes_;
  std::filesystem::path dossier_;
};

TEST_F(CliSolve, JsonTableEtPar) {
  const SortieCli s = LanceCli("solve --threads 2 --json --par --dealer E --vul All --input " + Chemin("donnes.txt"));
  ASSERT_EQ(s.Statut, 0) << s.Erreurs;
  const auto lignes = Lignes(s.Sortie);
  ASSERT_EQ(lignes.size(), donnes_.size());
  static constexpr const char* Noms[5] = {"C", "D", "H", "S", "NT"};
  static constexpr const char* Sieges[4] = {"S", "W", "N", "E"};
  for (size_t k = 0; k < lignes.size(); ++k) {
    const auto j = nlohmann::json::parse(lignes[k]);
    EXPECT_EQ(j["deal"], donnes_[k].texte);
    // i = 14 gives strain 14 / 4 = 3, spades, and seat 14 % 4 = 2, North.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(j["tricks"][Noms[i / 4]][Sieges[i % 4]], donnes_[k].levees[i]) << i;
    ASSERT_TRUE(j["par"].is_object());
    TtableDM t;
    // The table counts strains and seats from 1, so index 14 goes to Levees[4][3].
    for (int i = 0; i < 20; ++i) t.Levees[i / 4 + 1][i % 4 + 1] = static_cast<int8_t>(donnes_[k].levees[i]);
    // East and both sides vulnerable repeat the `--dealer E --vul All` of the command; change them
    // together.
    const TparDM par = CalculePar(t, Est, Vulnerabilite::Tous);
    EXPECT_EQ(j["par"]["score"], par.Score);
    ASSERT_EQ(j["par"]["contracts"].size(), par.Contrats.size());
    for (size_t c = 0; c < par.Contrats.size(); ++c) EXPECT_EQ(j["par"]["contracts"][c], TexteContrat(par.Contrats[c]));
    EXPECT_FALSE(j.contains("leads"));
    // The three keys are deal, tricks and par: an extra key fails here even if no line above names
    // it.
    EXPECT_EQ(j.size(), 3u);
  }
}

// Only the keys asked; every lead of the leader, the smallest being the
// declarer's result.
TEST_F(CliSolve, JsonEntames) {
  const SortieCli s =
      LanceCli("solve --threads 1 --json --leads --strains NT,S --declarers S --input " + Chemin("donnes.txt"));
  ASSERT_EQ(s.Statut, 0) << s.Erreurs;
  const auto lignes = Lignes(s.Sortie);
  ASSERT_EQ(lignes.size(), donnes_.size());
  for (size_t k = 0; k < lignes.size(); ++k) {
    const auto j = nlohmann::json::parse(lignes[k]);
    EXPECT_FALSE(j.contains("par"));
    // The two filters cut the table as well as the leads: two strains, and South alone in each.
    ASSERT_EQ(j["tricks"].size(), 2u);
    ASSERT_EQ(j["tricks"]["NT"].size(), 1u);
    ASSERT_EQ(j["leads"].size(), 2u);
    for (const auto& [nom, indice] : {std::pair<std::string, int>{"S", 3}, {"NT", 4}}) {
      // South is seat 0, so the index is strain * 4: 12 for spades, 16 for notrump.
      const int attendu = donnes_[k].levees[indice * 4];
      EXPECT_EQ(j["tricks"][nom]["S"], attendu);
      const auto& cartes = j["leads"][nom]["S"];
      ASSERT_EQ(cartes.size(), 13u);
      // Thirteen is the most tricks a declarer can take, so the first lead always replaces it or
      // equals it. The values are the declarer's tricks, and the best defence is the lead leaving
      // him the fewest.
      int minimum = 13;
      for (const auto& [carte, levees] : cartes.items()) {
        EXPECT_EQ(carte.size(), 2u);
        minimum = std::min(minimum, levees.get<int>());
      }
      EXPECT_EQ(minimum, attendu) << nom;
    }
    // West's cards in the order of his hand: spades to clubs, from the ace down.
    const auto ordonne = nlohmann::ordered_json::parse(lignes[k]);
    // The order can be checked only through `ordered_json`, which keeps keys as they were printed;
    // plain `json` sorts them by name.
    std::string cartes;
    for (const auto& [carte, levees] : ordonne["leads"]["NT"]["S"].items()) cartes += carte;
    std::string attendu;
    // West leads against South and is the second hand of a deal text that starts with South: the
    // text between the first and second spaces.
    const std::string ouest = donnes_[k].texte.substr(donnes_[k].texte.find(' ') + 1);
    const char* couleur = "SHDC";
    // A dot moves on to the next suit, so a void, two dots in a row, moves on twice: "AK..Q" gives
    // SA, SK, DQ.
    for (char c : ouest.substr(0, ouest.find(' '))) {
      if (c == '.')
        ++couleur;
      else
        attendu += std::string{*couleur, c};
    }
    EXPECT_EQ(cartes, attendu);
  }
}

TEST_F(CliSolve, TexteParEtEntames) {
  const SortieCli s =
      LanceCli("solve --threads 1 --par --leads --strains NT --declarers N --input " + Chemin("donnes.txt"));
  ASSERT_EQ(s.Statut, 0) << s.Erreurs;
  const auto lignes = Lignes(s.Sortie);
  // Each deal takes three lines, in this order: the deal with its result, par, then the leads.
  ASSERT_EQ(lignes.size(), 3 * donnes_.size());
  EXPECT_EQ(lignes[0], donnes_[0].texte + " " + std::to_string(donnes_[0].levees[4 * 4 + 2]));
  EXPECT_EQ(lignes[1].rfind("  par ", 0), 0u) << lignes[1];
  EXPECT_EQ(lignes[2].rfind("  leads NT N: ", 0), 0u) << lignes[2];
  // The prefix has 5 spaces, and 26 words, a card and its tricks for each of 13 leads, need 25
  // between them: 30 in all.
  EXPECT_EQ(std::count(lignes[2].begin(), lignes[2].end(), ' '), 4 + 26) << lignes[2];
}

// A bad line: its message with its number on stderr, the others solved, 2 at the end.
TEST_F(CliSolve, MauvaiseLigneJson) {
  {
    // The inner block closes the file, so its text is on disk before the command reads it.
    std::ofstream f(Chemin("mauvais.txt"));
    f << donnes_[0].texte << "\nS:AKQ\n" << donnes_[1].texte << "\n";
  }
  const SortieCli s = LanceCli("solve --threads 1 --json --strains C --declarers E --input " + Chemin("mauvais.txt"));
  EXPECT_EQ(s.Statut, 2);
  EXPECT_NE(s.Erreurs.find("line 2"), std::string::npos) << s.Erreurs;
  const auto lignes = Lignes(s.Sortie);
  ASSERT_EQ(lignes.size(), 2u);
  // The second line printed belongs to the third line read, as the bad one prints nothing on
  // stdout. Index 3 is clubs by East.
  EXPECT_EQ(nlohmann::json::parse(lignes[1])["tricks"]["C"]["E"], donnes_[1].levees[3]);
}

struct CasOptionMauvaise {
  const char* arguments;
  // Text that must appear somewhere in the error output, not the whole message.
  const char* cite;
};

class CliSolveOption : public ::testing::TestWithParam<CasOptionMauvaise> {};

TEST_P(CliSolveOption, StatutDeux) {
  // The input is empty, so no deal can cause the status: it comes from the options alone.
  const SortieCli s = LanceCli(std::string("solve --input /dev/null ") + GetParam().arguments);
  EXPECT_EQ(s.Statut, 2) << s.Sortie << s.Erreurs;
  EXPECT_NE(s.Erreurs.find(GetParam().cite), std::string::npos) << s.Erreurs;
}

// The cases cover unknown values, values given to flags that take none, empty values, and messages
// in French.
INSTANTIATE_TEST_SUITE_P(Cas, CliSolveOption,
                         ::testing::Values(CasOptionMauvaise{"--par --dealer X", "X"},
                                           CasOptionMauvaise{"--par --vul Some", "Some"},
                                           CasOptionMauvaise{"--par --dealer NS", "NS"},
                                           CasOptionMauvaise{"--json=2", "json"}, CasOptionMauvaise{"--par=0", "par"},
                                           CasOptionMauvaise{"--leads=1", "leads"},
                                           CasOptionMauvaise{"--vul ''", "--vul: the value is empty"},
                                           CasOptionMauvaise{"--dealer ''", "--dealer: the value is empty"},
                                           CasOptionMauvaise{"--lang fr --dealer Q", "donneur \"Q\" ou"},
                                           CasOptionMauvaise{"--lang fr --vul Q", "vulnérabilité \"Q\" incorrects"}));

// The PBN round trip: the file written from deal lines, read back, gives the
// same tables, and written again from itself is the same file.
TEST_F(CliSolve, AllerRetourPbn) {
  const SortieCli a = LanceCli("solve --threads 2 --json --dealer S --vul EW --input " + Chemin("donnes.txt") +
                               " --pbn " + Chemin("a.pbn"));
  ASSERT_EQ(a.Statut, 0) << a.Erreurs;
  const std::string pbn = LitFichier(Chemin("a.pbn"));
  EXPECT_NE(pbn.find("[Dealer \"S\"]\r\n[Vulnerable \"EW\"]"), std::string::npos);
  // Each bracket opens a tag: 8 tags for each of the two boards.
  EXPECT_EQ(std::count(pbn.begin(), pbn.end(), '['), 2 * (4 + 4)) << pbn;

  const SortieCli b = LanceCli("solve --threads 1 --json --input " + Chemin("a.pbn") + " --pbn " + Chemin("b.pbn"));
  ASSERT_EQ(b.Statut, 0) << b.Erreurs;
  // This run gets no dealer or vulnerability and one thread instead of two. Equal output shows
  // that the thread count doesn't matter, and the equal file below that the boards' own values
  // were kept.
  EXPECT_EQ(b.Sortie, a.Sortie);
  EXPECT_EQ(LitFichier(Chemin("b.pbn")), pbn);

  // Each board's par from its own dealer and vulnerability.
  const SortieCli c = LanceCli("solve --threads 1 --json --par --dealer N --vul None --input " + Chemin("a.pbn"));
  const auto lignes = Lignes(c.Sortie);
  ASSERT_EQ(lignes.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    TtableDM t;
    for (int i = 0; i < 20; ++i) t.Levees[i / 4 + 1][i % 4 + 1] = static_cast<int8_t>(donnes_[k].levees[i]);
    // The command asked for North and nobody vulnerable, but the file says South and East-West:
    // the board's values win over the options.
    EXPECT_EQ(nlohmann::json::parse(lignes[k])["par"]["score"], CalculePar(t, Sud, Vulnerabilite::EstOuest).Score);
    // The par tags were written by the first run, which didn't ask for `--par`.
    EXPECT_NE(pbn.find("[OptimumScore \"NS " + std::to_string(CalculePar(t, Sud, Vulnerabilite::EstOuest).Score)),
              std::string::npos);
  }
}

// A PBN board without a deal: its line on stderr, 2, the other boards solved
// and written, the bad one written back as it was.
TEST_F(CliSolve, PbnPlancheMauvaise) {
  {
    std::ofstream f(Chemin("m.pbn"));
    f << "% PBN 2.1\n\n[Board \"1\"]\n[Deal \"N:AKQ\"]\n\n[Board \"2\"]\n[Deal \"" << donnes_[0].texte << "\"]\n";
  }
  const SortieCli s =
      LanceCli("solve --threads 1 --strains NT --declarers S --input " + Chemin("m.pbn") + " --pbn " + Chemin("n.pbn"));
  EXPECT_EQ(s.Statut, 2);
  EXPECT_NE(s.Erreurs.find("line 3"), std::string::npos) << s.Erreurs;
  EXPECT_EQ(Lignes(s.Sortie).size(), 1u);
  const std::string pbn = LitFichier(Chemin("n.pbn"));
  // The input had bare newlines, so a board written back keeps its tags but gets CRLF line ends.
  EXPECT_NE(pbn.find("[Board \"1\"]\r\n[Deal \"N:AKQ\"]\r\n\r\n[Board \"2\"]"), std::string::npos) << pbn;
  // Board 1 keeps its 2 tags and gains none; board 2 has its own 2 and 4 added by the solve.
  EXPECT_EQ(std::count(pbn.begin(), pbn.end(), '['), 2 + 2 + 4);
}

// A PBN file analysed in place: comments (at its start, between boards,
// braces inside a tag's value, after an old table) are kept and are no
// boards; a write that fails or a line too long leaves the file as it was.
TEST_F(CliSolve, PbnSurLuiMeme) {
  const std::string f = (dossier_ / ("f" + std::string(245, 'x') + ".pbn")).string();  // a name near the longest
  std::string texte = "{ hand records }\n[Event \"Pairs {heat A\"]\n[Board \"1\"]\n[Deal \"" + donnes_[0].texte +
                      "\"]\n[OptimumResultTable \"Declarer;Denomination\\\\2R;Result\\\\2R\"]\nN NT 1\n"
                      "{ kept after the old table }\n\n% a percent line\n\n{ a comment\nof two lines }\n\n"
                      "[Board \"2\"]\n[Deal \"" +
                      donnes_[1].texte + "\"]\n";
  for (int i = 0; i < 20; ++i) texte += "; " + std::string(100, 'x') + "\n";  // over 2 KB
  std::ofstream(f, std::ios::binary) << texte;
  const std::string pbnOk = " --threads 1 --strains NT --declarers S --input " + f + " --pbn " + f;

  // The writes fail past 1 KB: the file keeps what it held, nothing is left beside it.
  const SortieCli plein =
      LanceCommande("trap '' XFSZ; ulimit -f 2; exec " + std::string(TIRVALDE_CLI) + " solve" + pbnOk + " >/dev/null");
  EXPECT_EQ(plein.Statut, 1) << plein.Erreurs;
  EXPECT_NE(plein.Erreurs.find("File too large"), std::string::npos) << plein.Erreurs;
  EXPECT_EQ(LitFichier(f), texte);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier_), {}), 2);  // donnes.txt and f.pbn

  // A line too long: the deals before it are solved, no file is written.
  std::ofstream(Chemin("long.pbn"), std::ios::binary) << texte << "{" << std::string(5000, 'y') << "}\n";
  const SortieCli longue = LanceCli("solve --threads 1 --strains NT --declarers S --input " + Chemin("long.pbn") +
                                    " --pbn " + Chemin("long.pbn"));
  EXPECT_EQ(longue.Statut, 2) << longue.Erreurs;
  EXPECT_EQ(LitFichier(Chemin("long.pbn")).size(), texte.size() + 5003);

  const SortieCli s = LanceCli("solve" + pbnOk);
  ASSERT_EQ(s.Statut, 0) << s.Erreurs;
  EXPECT_EQ(Lignes(s.Sortie).size(), 2u);
  const std::string ecrit = LitFichier(f);
  for (const char* garde : {"{ hand records }\r\n[Event \"Pairs {heat A\"]", "{ kept after the old table }\r\n",
                            "\r\n\r\n% a percent line\r\n\r\n{ a comment\r\nof two lines }\r\n\r\n[Board \"2\"]"})
    EXPECT_NE(ecrit.find(garde), std::string::npos) << garde << "\n" << ecrit;
  EXPECT_EQ(ecrit.find("N NT 1\r\n"), std::string::npos) << ecrit;
  size_t tables = 0;
  for (size_t i = 0; (i = ecrit.find("[DoubleDummyTricks", i)) != std::string::npos; ++i) ++tables;
  EXPECT_EQ(tables, 2u);
}

TEST_F(CliSolve, PbnNonEcrit) {
  const SortieCli s = LanceCli("solve --threads 1 --strains C --declarers S --input " + Chemin("donnes.txt") +
                               " --pbn /nonexistent/dir/x.pbn");
  // A file that can't be written gives 1, apart from the 2 of bad input or options.
  EXPECT_EQ(s.Statut, 1);
  EXPECT_NE(s.Erreurs.find("/nonexistent/dir/x.pbn"), std::string::npos);
}

// A deal the solver gives up at its memory bound is named on stderr with its
// line, what it could not find is null (never a count of -1), the deals
// before it keep their results, and the run ends with the status of one
// stopped early.  The limit is sought from low to high: the first that
// solves an ordinary deal is far below what an extreme deal's leads need.
TEST_F(CliSolve, DonneAbandonneeALaBorneMemoire) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers reserve more memory than the limit";
#endif
  const DonneSauvee extreme = LitDonnesSauvees(1, "dd_hard_30.txt")[0];
  {
    std::ofstream f(Chemin("deux.txt"));
    f << donnes_[0].texte << "\n" << extreme.texte << "\n";
  }
  const std::string commande = std::string(TIRVALDE_CLI) + " solve --threads 1 --strains NT --declarers S --leads" +
                               " --json --input " + Chemin("deux.txt");
  for (int limite = 20000; limite <= 80000; limite += 1000) {
    const SortieCli s = LanceCommande("ulimit -v " + std::to_string(limite) + "; exec " + commande);
    const auto lignes = Lignes(s.Sortie);
    if (lignes.size() != 2 || lignes[1].find("\"leads\"") == std::string::npos) continue;
    const auto ordinaire = nlohmann::json::parse(lignes[0]);
    if (ordinaire["tricks"]["NT"]["S"] != donnes_[0].levees[IndexSauve(SansAtout, Sud)]) continue;
    if (s.Statut == 0 && lignes[1].find("null") == std::string::npos && lignes[1].find("-1") == std::string::npos)
      break;  // this limit lets the extreme deal be solved
    EXPECT_EQ(s.Statut, 3);
    const auto abandonnee = nlohmann::json::parse(lignes[1]);
    int inconnus = 0;
    for (const auto& [carte, levees] : abandonnee["leads"]["NT"]["S"].items()) {
      EXPECT_TRUE(levees.is_null() || levees.get<int>() >= 0) << lignes[1];
      inconnus += levees.is_null();
    }
    const auto& resultat = abandonnee["tricks"]["NT"]["S"];
    EXPECT_TRUE(resultat.is_null() || resultat == extreme.levees[IndexSauve(SansAtout, Sud)]) << lignes[1];
    EXPECT_GE(inconnus + resultat.is_null(), 1);
    EXPECT_EQ(s.Erreurs, "line 2: " + abandonnee["deal"].get<std::string>() +
                             "\n  given up at the solver's memory bound: the results not found are shown as ? "
                             "(null in JSON)\n");
    return;
  }
  GTEST_SKIP() << "no limit here solves the ordinary deal and gives up the extreme one";
}

}  // namespace
}  // namespace tirvalde
