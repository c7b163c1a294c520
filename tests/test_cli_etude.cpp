// `study` beyond the game: every contract, par, a comparison, the leads, the
// results of each deal, and the CSV and PBN files, read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "results/FichierPbn.h"
#include "results/Statistiques.h"
#include "tests/commun/OutilsTests.h"

namespace tirvalde {
namespace {

// The value of a tag of a board, "" when absent.
std::string Tag(const TplanchePbn& planche, const std::string& nom) {
  for (const std::string& l : planche.Lignes)
    if (l.rfind("[" + nom + " \"", 0) == 0) return l.substr(nom.size() + 3, l.size() - nom.size() - 5);
  return {};
}

// Every contract, par and a comparison: the figures agree with each deal's
// results, and the files hold the same results.
TEST(CliEtude, TableParComparaisonEtFichiers) {
  const int n = TestsReduits() ? 6 : 12;
  const auto dossier = std::filesystem::path(testing::TempDir());
  const auto pbn = dossier / "tirvalde_etude.pbn", csv = dossier / "tirvalde_etude.csv";
  const SortieCli s = LanceCli("study --deals " + std::to_string(n) +
                               " --seed 11 --threads 2 --declarer N --strain H --table --dealer E --vul NS"
                               " --compare 4H-N,3NT-S --list --json --pbn " +
                               pbn.string() + " --csv " + csv.string());
  ASSERT_EQ(s.Statut, 0) << s.Erreurs;
  const auto j = nlohmann::json::parse(s.Sortie);
  // Today's keys stay.
  for (const char* cle : {"made_percent", "tricks", "contract", "deals_pbn", "declarer_tricks", "probabilities"})
    EXPECT_TRUE(j.contains(cle)) << cle;
  EXPECT_FALSE(j.contains("leads"));

  // Each deal's results: the whole table and par.
  const auto& resultats = j["deal_results"];
  ASSERT_EQ(resultats.size(), static_cast<size_t>(n));
  const char* couleurs[] = {"C", "D", "H", "S", "NT"};
  std::map<std::string, double> somme;
  int faites = 0, aMieux = 0;
  std::map<int, int> scoresPar;
  for (int d = 0; d < n; ++d) {
    const auto& r = resultats[d];
    EXPECT_EQ(r["deal"], j["deals_pbn"][d]);
    EXPECT_EQ(r["tricks"]["H"]["N"], j["declarer_tricks"][d]) << d;
    for (const char* c : couleurs)
      for (const char* q : {"S", "W", "N", "E"}) {
        ASSERT_TRUE(r["tricks"][c].contains(q)) << d << c << q;
        somme[std::string(c) + q] += r["tricks"][c][q].get<int>();
      }
    faites += r["tricks"]["H"]["N"].get<int>() >= 10;
    ++scoresPar[r["par"]["score"].get<int>()];
    // 4H by North against 3NT by South, North-South vulnerable.
    const int h = r["tricks"]["H"]["N"], nt = r["tricks"]["NT"]["S"];
    const int scoreH = h >= 10 ? 620 + 30 * (h - 10) : -100 * (10 - h);
    const int scoreNT = nt >= 9 ? 600 + 30 * (nt - 9) : -100 * (9 - nt);
    aMieux += scoreH > scoreNT;
  }
  EXPECT_EQ(j["made"]["count"], faites);
  EXPECT_NEAR(j["made"]["percent"].get<double>(), 100.0 * faites / n, 0.01);
  const double bas = j["made"]["ci95"][0], haut = j["made"]["ci95"][1];
  // The Wilson interval's ends rounded outwards to two places.
  const auto [wBas, wHaut] = IntervalleWilson(static_cast<uint64_t>(faites), static_cast<uint64_t>(n));
  EXPECT_LE(bas, 100.0 * wBas);
  EXPECT_GT(bas, 100.0 * wBas - 0.01);
  EXPECT_GE(haut, 100.0 * wHaut);
  EXPECT_LT(haut, 100.0 * wHaut + 0.01);

  // Contracts: the declaring side's two declarers in every strain.
  for (const char* c : couleurs)
    for (const char* q : {"N", "S"}) {
      const auto& ligne = j["contracts"][c][q];
      EXPECT_NEAR(ligne["mean"].get<double>(), somme[std::string(c) + q] / n, 0.01) << c << q;
      ASSERT_EQ(ligne["make"].size(), 7u);
      for (int k = 1; k < 7; ++k) EXPECT_LE(ligne["make"][k], ligne["make"][k - 1]);
    }
  EXPECT_FALSE(j["contracts"]["NT"].contains("E"));
  EXPECT_NEAR(j["contracts"]["H"]["N"]["make"][3].get<double>(), j["made"]["percent"].get<double>(), 0.01);

  // Par: its histogram is the deals' par scores.
  int64_t total = 0;
  for (const auto& [score, compte] : j["par"]["histogram"].items()) {
    EXPECT_EQ(compte.get<int>(), scoresPar[std::stoi(score)]) << score;
    total += compte.get<int>();
  }
  EXPECT_EQ(total, n);
  EXPECT_TRUE(j["par"].contains("mean"));

  const auto& c = j["compare"];
  EXPECT_EQ(c["a"], "4H-N");
  EXPECT_EQ(c["b"], "3NT-S");
  EXPECT_NEAR(c["a_better"].get<double>(), 100.0 * aMieux / n, 0.01);
  EXPECT_NEAR(c["a_better"].get<double>() + c["equal"].get<double>() + c["b_better"].get<double>(), 100.0, 0.02);
  for (const char* cle : {"imps", "matchpoints_a"}) EXPECT_TRUE(c.contains(cle)) << cle;

  // The PBN file: the study's dealer and vulnerability, and each board's
  // table and par as `solve --pbn` writes them.
  std::ifstream fichierPbn(pbn, std::ios::binary);
  const TfichierPbn lu = LitFichierPbn(fichierPbn);
  ASSERT_EQ(lu.Planches.size(), static_cast<size_t>(n));
  for (int d = 0; d < n; ++d) {
    const TplanchePbn& p = lu.Planches[d];
    EXPECT_EQ(p.Dealer, "E");
    EXPECT_EQ(p.Vulnerable, "NS");
    TtableDM table;
    for (int k = 1; k <= 5; ++k)
      for (int q = 1; q <= 4; ++q)
        table.Levees[k][q] = static_cast<int8_t>(resultats[d]["tricks"][couleurs[k - 1]][std::string(1, "?SWNE"[q])]);
    EXPECT_EQ(Tag(p, "DoubleDummyTricks"), TexteDoubleDummyTricks(table)) << d;
    EXPECT_EQ(Tag(p, "OptimumScore"), "NS " + std::to_string(resultats[d]["par"]["score"].get<int>())) << d;
    EXPECT_FALSE(Tag(p, "ParContract").empty());
  }

  // The CSV file: a heading, then one row per deal with its tricks, table and par.
  std::istringstream lignes(LitFichier(csv));
  std::string ligne;
  std::getline(lignes, ligne);
  EXPECT_EQ(ligne.rfind("deal,pbn,hcp_S,hcp_W,hcp_N,hcp_E,tricks,C-S,", 0), 0u) << ligne;
  EXPECT_NE(ligne.find(",NT-E,par,par_contracts\r"), std::string::npos) << ligne;
  for (int d = 0; d < n; ++d) {
    ASSERT_TRUE(std::getline(lignes, ligne));
    std::vector<std::string> champs;
    std::stringstream flux(ligne.substr(0, ligne.size() - 1));
    for (std::string champ; std::getline(flux, champ, ',');) champs.push_back(champ);
    ASSERT_EQ(champs.size(), 7u + 20u + 2u) << ligne;
    EXPECT_EQ(champs[0], std::to_string(d + 1));
    EXPECT_EQ(champs[1], j["deals_pbn"][d]);
    EXPECT_EQ(champs[6], std::to_string(j["declarer_tricks"][d].get<int>()));
    EXPECT_EQ(champs[7 + 2 * 4 + 2], std::to_string(resultats[d]["tricks"]["H"]["N"].get<int>()));  // H-N
    EXPECT_EQ(champs[27], std::to_string(resultats[d]["par"]["score"].get<int>()));
  }
  EXPECT_FALSE(std::getline(lignes, ligne));
  std::filesystem::remove(pbn);
  std::filesystem::remove(csv);
}

// The leads against a contract of the level given: by suit, by place of the
// card, and each deal's leads, whose best is the study's result.
TEST(CliEtude, Entames) {
  const int n = TestsReduits() ? 3 : 8;
  const auto pbn = std::filesystem::path(testing::TempDir()) / "tirvalde_entames.pbn";
  const SortieCli s =
      LanceCli("study --deals " + std::to_string(n) +
               " --seed 4 --threads 2 --declarer S --leads --contract 2S --list --json --pbn " + pbn.string());
  ASSERT_EQ(s.Statut, 0) << s.Erreurs;
  const auto j = nlohmann::json::parse(s.Sortie);
  EXPECT_EQ(j["strain"], "S");
  const auto& l = j["leads"];
  EXPECT_EQ(l["contract"], "2S-S");
  for (const char* c : {"S", "H", "D", "C"}) EXPECT_TRUE(l["by_suit"][c].contains("beats")) << c;
  for (const char* p : {"top", "second", "fourth", "lowest", "singleton"})
    EXPECT_TRUE(l["by_rank_in_suit"][p].contains("mean")) << p;
  int battables = 0, piques = 0, tetes = 0;
  for (int d = 0; d < n; ++d) {
    const auto& r = j["deal_results"][d];
    ASSERT_EQ(r["leads"]["S"]["S"].size(), 13u) << r;
    std::map<char, int> longueurs;
    for (const auto& [carte, plis] : r["leads"]["S"]["S"].items()) ++longueurs[carte[0]];
    piques += longueurs['S'] > 0;
    for (const auto& [couleur, longueur] : longueurs) tetes += longueur >= 2;
    int meilleure = 13;
    for (const auto& [carte, plis] : r["leads"]["S"]["S"].items()) meilleure = std::min(meilleure, plis.get<int>());
    EXPECT_EQ(meilleure, r["tricks"]["S"]["S"]) << d;
    EXPECT_EQ(meilleure, j["declarer_tricks"][d]) << d;
    battables += meilleure < 8;
  }
  EXPECT_NEAR(l["beatable"].get<double>(), 100.0 * battables / n, 0.01);
  // A suit's line counts the deals holding it; a card's place, one lead a suit.
  EXPECT_EQ(l["by_suit"]["S"]["deals"], piques);
  EXPECT_EQ(l["by_suit"]["S"]["leads"], piques);
  EXPECT_EQ(l["by_rank_in_suit"]["top"]["leads"], tetes);
  EXPECT_FALSE(l["by_rank_in_suit"]["top"].contains("deals"));
  EXPECT_FALSE(j.contains("contracts"));
  EXPECT_FALSE(j.contains("par"));
  // The boards name the study's contract; no table, so no par tags.
  const std::string contenu = LitFichier(pbn);
  EXPECT_NE(contenu.find("[Contract \"2S\"]"), std::string::npos);
  EXPECT_EQ(contenu.find("[OptimumScore "), std::string::npos);
  std::filesystem::remove(pbn);
}

// The lead report names how many leads each figure rests on, in a column
// (3 and 12 leads end at the same place), and gives no figure for a kind of
// lead the sample never offered: a balanced West has no singleton to lead.
TEST(CliEtude, EntamesSansSingleton) {
  const SortieCli s = LanceCli(
      "study --deals 3 --seed 2 --threads 2 --leads --length W.S=3-4 --length W.H=3-4 --length W.D=3-4 "
      "--length W.C=3-4");
  ASSERT_EQ(s.Statut, 0) << s.Erreurs;
  const std::pair<const char*, const char*> attendues[] = {
      {"   spades ", "  3 leads  beats "}, {"   top card ", "  12 leads  beats "}, {"   singleton ", "  no such lead"}};
  int vues = 0;
  std::set<size_t> colonnes;
  std::istringstream lignes(s.Sortie);
  for (std::string ligne; std::getline(lignes, ligne);) {
    for (const auto& [debut, texte] : attendues)
      if (ligne.rfind(debut, 0) == 0) {
        ++vues;
        EXPECT_NE(ligne.find(texte), std::string::npos) << ligne;
      }
    if (const size_t c = ligne.find(" leads  beats "); c != std::string::npos) colonnes.insert(c);
  }
  EXPECT_EQ(vues, 3) << s.Sortie;
  EXPECT_EQ(colonnes.size(), 1u) << s.Sortie;
}

// The text report: the interval under the title, the new figures after
// today's lines (the contracts' rows as wide as the levels' heads above
// them), each listing line ending with the tricks and par.
TEST(CliEtude, TexteEtListing) {
  for (const char* langue : {"en", "fr"}) {
    const SortieCli s = LanceCli(std::string("study --deals 4 --seed 2 --threads 2 --table --list --lang ") + langue);
    ASSERT_EQ(s.Statut, 0) << s.Erreurs;
    const bool fr = std::string(langue) == "fr";
    const size_t titre = s.Sortie.find(fr ? " sur un échantillon de 4 " : " on a sample of 4 random deals");
    ASSERT_NE(titre, std::string::npos) << s.Sortie;
    const size_t suivante = s.Sortie.find('\n', titre) + 1;
    EXPECT_EQ(s.Sortie.substr(suivante, fr ? 22 : 15), fr ? " Intervalle à 95 % : " : " 95% interval: ") << s.Sortie;
    EXPECT_NE(s.Sortie.find(fr ? "Tous les contrats" : "Every contract"), std::string::npos);
    EXPECT_NE(s.Sortie.find(fr ? "Écart type P de " : "Std. error P of "), std::string::npos);
    {
      std::istringstream contrats(s.Sortie.substr(s.Sortie.find(fr ? "Tous les contrats" : "Every contract")));
      std::string ligne, tetes;
      std::getline(contrats, ligne);
      std::getline(contrats, tetes);
      for (int r = 0; r < 10 && std::getline(contrats, ligne); ++r) EXPECT_EQ(ligne.size(), tetes.size()) << ligne;
    }
    std::istringstream lignes(s.Sortie);
    int lignesDonnes = 0;
    for (std::string ligne; std::getline(lignes, ligne);)
      if (ligne.rfind("         ", 0) == 0 && ligne.find("][") != std::string::npos) {
        ++lignesDonnes;
        EXPECT_NE(ligne.find("] ", ligne.rfind("][")), std::string::npos);
        EXPECT_NE(ligne.find("  par "), std::string::npos) << ligne;
      }
    EXPECT_EQ(lignesDonnes, 4) << s.Sortie;
  }
}

// Stopped while solving the tables: the figures of the deals solved so far.
TEST(CliEtude, InterrompueAvecLaTable) {
  const SortieCli s =
      LanceCli("study --deals 3000 --threads 1 --table --json & sleep 1; kill -TERM $!; wait $!; exit $?");
  EXPECT_EQ(s.Statut, 3) << s.Erreurs;
  const auto j = nlohmann::json::parse(s.Sortie);
  const int resolues = j["deals_solved"];
  EXPECT_LT(resolues, 3000);
  EXPECT_LE(j["contracts_deals"].get<int>(), resolues);
  EXPECT_EQ(j["made"]["count"].get<int>() <= resolues, true);
}

struct CasRefus {
  const char* arguments;
  const char* cite;
};

TEST(CliEtude, ValeursRefusees) {
  const CasRefus cas[] = {
      {"--contract 4X", "bad contract \"4X\""},
      {"--contract 4H-N", "bad contract \"4H-N\""},
      {"--contract 8S", "bad contract \"8S\""},
      {"--contract 4H --strain S", "not in the strain"},
      {"--dealer Q", "bad dealer \"Q\""},
      {"--vul Some", "bad vulnerability \"Some\""},
      {"--compare 3NT-S", "bad comparison \"3NT-S\""},
      {"--compare 3NT-S,4H", "bad comparison"},
      {"--csv ''", "--csv: the value is empty"},
      {"--contract ''", "--contract: the value is empty"},
      {"--dealer ''", "--dealer: the value is empty"},
      {"--vul ''", "--vul: the value is empty"},
      {"--compare ''", "--compare: the value is empty"},
      {"--compare 3NT-S,4H-N,5C-S", "bad comparison"},
      {"--vul -", "bad vulnerability \"-\""},
      {"--table=1", "table"},
      {"--leads=0", "leads"},
      {"--lang fr --dealer Q", "donneur \"Q\" incorrect"},
  };
  for (const auto& c : cas) {
    const SortieCli s = LanceCli(std::string("study --deals 1 ") + c.arguments);
    EXPECT_EQ(s.Statut, 2) << c.arguments << "\n" << s.Texte;
    EXPECT_NE(s.Texte.find(c.cite), std::string::npos) << s.Texte;
    EXPECT_EQ(std::count(s.Texte.begin(), s.Texte.end(), '\n'), 1) << s.Texte;
  }
}

}  // namespace
}  // namespace tirvalde
