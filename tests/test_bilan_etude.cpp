// The figures a study draws from each deal's results, with values worked by
// hand, and the solving phase keeping those results.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "results/BilanEtude.h"
#include "results/Histogramme.h"
#include "results/Listing.h"
#include "run/PhaseResolution.h"
#include "run/ReglagesEtude.h"
#include "tests/commun/OutilsTests.h"

namespace tirvalde {
namespace {

// A table where each side takes the same tricks with either declarer:
// North-South's tricks per strain C D H S NT, East-West the rest.
TableDonne TableCamps(std::initializer_list<int> ns) {
  TableDonne t;
  int s = 1;
  for (int plis : ns) {
    for (int j = 1; j <= 4; ++j) t[IndexTable(s, j)] = static_cast<int8_t>(j % 2 == 1 ? plis : 13 - plis);
    ++s;
  }
  return t;
}

TEST(BilanEtude, IntervalleDesJeuxFaits) {
  // 173 of 1000: Wilson 15.08% - 19.77%, shown rounded outwards.
  const BilanFait f = CalculeBilanFait(173, 1000);
  EXPECT_DOUBLE_EQ(f.Pourcentage, 17.3);
  EXPECT_NEAR(f.Bas, 15.0819, 1e-4);
  EXPECT_NEAR(f.Haut, 19.7683, 1e-4);
  Tea tea;
  tea.Faites = 173;
  EXPECT_EQ(LigneIntervalle(tea, 1000, Langue::Anglais), "95% interval: 15.0% - 19.8%");
  EXPECT_EQ(LigneIntervalle(tea, 1000, Langue::Francais), "Intervalle à 95 % : 15,0 % - 19,8 %");
  // Every deal made: the top end is exactly 100; none: the bottom is 0.
  tea.Faites = 10;
  EXPECT_EQ(LigneIntervalle(tea, 10, Langue::Anglais), "95% interval: 72.2% - 100.0%");
  tea.Faites = 0;
  EXPECT_EQ(LigneIntervalle(tea, 10, Langue::Anglais), "95% interval: 0.0% - 27.8%");
  EXPECT_EQ(LigneIntervalle(tea, 0, Langue::Anglais), "95% interval: 0.0% - 100.0%");
  EXPECT_EQ(FormatePourcentage(14.99999999999999, Langue::Anglais, -1), "15.0");
  EXPECT_EQ(FormatePourcentage(33.35, Langue::Anglais, 0), "33.4");
}

TEST(BilanEtude, ErreursDuRapport) {
  // 1000 drawn, 200 declarer's hands, 50 of them with dummy's: p = 0.2 on
  // 1000, 0.25 on 200, 0.05 on 1000.
  const ErreursRapport e = CalculeErreursRapport(1000, 200, 50, false, false);
  EXPECT_NEAR(*e.Declarant, 0.0126491, 1e-6);
  EXPECT_NEAR(*e.MortSachantDeclarant, 0.0306186, 1e-6);
  EXPECT_NEAR(*e.Conjointe, 0.0068920, 1e-6);
  // The report's warnings: no dummy figure when the left-hand opponent is
  // constrained, no joint figure when either is.
  const ErreursRapport gauche = CalculeErreursRapport(1000, 200, 50, true, false);
  EXPECT_TRUE(gauche.Declarant && !gauche.MortSachantDeclarant && !gauche.Conjointe);
  const ErreursRapport droite = CalculeErreursRapport(1000, 200, 50, false, true);
  EXPECT_TRUE(droite.MortSachantDeclarant && !droite.Conjointe);
  EXPECT_FALSE(CalculeErreursRapport(0, 0, 0, false, false).Declarant);
}

TEST(BilanEtude, TousLesContrats) {
  // Three deals; North-South take C D H S NT: 5 6 10 9 8 / 7 8 9 11 10 / 3 4 6 7 9.
  // A fourth deal with an unknown result is left out.
  TableDonne inconnue = TableCamps({5, 5, 5, 5, 5});
  inconnue[IndexTable(Coeur, Nord)] = -1;
  const std::vector<TableDonne> tables = {TableDonne{}, TableCamps({5, 6, 10, 9, 8}), TableCamps({7, 8, 9, 11, 10}),
                                          TableCamps({3, 4, 6, 7, 9}), inconnue};
  const BilanContrats b = CalculeBilanContrats(tables);
  EXPECT_EQ(b.Donnes, 3);
  EXPECT_DOUBLE_EQ(b.Moyenne(SansAtout, Sud), 9.0);
  EXPECT_DOUBLE_EQ(b.Moyenne(SansAtout, Est), 4.0);
  EXPECT_DOUBLE_EQ(b.Moyenne(Coeur, Nord), 25.0 / 3);
  // Hearts by North: 10, 9, 6 tricks; levels 1..7 need 7..13.
  const double coeur[8] = {0, 200.0 / 3, 200.0 / 3, 200.0 / 3, 100.0 / 3, 0, 0, 0};
  for (int niveau = 1; niveau <= 7; ++niveau)
    EXPECT_DOUBLE_EQ(b.PourcentageFait(Coeur, Nord, niveau), coeur[niveau]) << niveau;
  EXPECT_EQ(b.Comptes[Pique][Sud][11], 1);
  // 3NT makes 2 of 3, 4S 1, 4H 1: the best game besides hearts is 3NT.
  EXPECT_EQ(MeilleurAutreJeu(b, {4, Coeur, Sud}), (TcontratEtude{3, SansAtout, Sud}));
  // Besides no trump: 4H and 4S both make once; spades, scoring more, wins the tie.
  EXPECT_EQ(MeilleurAutreJeu(b, {3, SansAtout, Nord}), (TcontratEtude{4, Pique, Nord}));
}

TEST(BilanEtude, ParSurLEchantillon) {
  // North-South make 4S and nothing better: par +420, theirs.  East-West
  // make 1NT and North-South have no cheap sacrifice: par -90, East-West's.
  // Everyone held to 6 tricks: passed out.
  TableDonne six;
  six.fill(6);
  const std::vector<TableDonne> tables = {TableDonne{}, TableCamps({5, 6, 7, 10, 8}), TableCamps({6, 6, 6, 6, 6}), six,
                                          TableCamps({5, 6, 7, 10, 8})};
  const BilanPar b = CalculeBilanPar(tables, Nord, Vulnerabilite::Aucune);
  EXPECT_EQ(b.Donnes, 4);
  EXPECT_EQ(b.Scores, (std::map<int, int64_t>{{-90, 1}, {0, 1}, {420, 2}}));
  EXPECT_EQ(b.CampNS, 2);
  EXPECT_EQ(b.CampEO, 1);
  EXPECT_EQ(b.Passees, 1);
  EXPECT_DOUBLE_EQ(b.Moyenne(), (420.0 * 2 - 90) / 4);
  // Vulnerable, the same game is worth 620.
  EXPECT_EQ(ParDeLaDonne(tables[1], Nord, Vulnerabilite::Tous)->Score, 620);
  TableDonne partielle = tables[1];
  partielle[0] = -1;
  EXPECT_FALSE(ParDeLaDonne(partielle, Nord, Vulnerabilite::Aucune));
}

struct CasComparaison {
  TcontratEtude a;
  int leveesA;
  TcontratEtude b;
  int leveesB;
  Vulnerabilite vul;
  int ecart;  // A's score minus B's, from A's side
  int imps;
};

TEST(BilanEtude, ComparaisonDeDeuxContrats) {
  const TcontratEtude nt3s{3, SansAtout, Sud}, h4n{4, Coeur, Nord}, s4s{4, Pique, Sud}, h5w{5, Coeur, Ouest};
  const CasComparaison cas[] = {
      {nt3s, 9, h4n, 10, Vulnerabilite::Aucune, 400 - 420, -1},    // both make, the major scores more
      {nt3s, 10, h4n, 9, Vulnerabilite::Aucune, 430 + 50, 10},     // 3NT+1 against 4H-1
      {nt3s, 9, h4n, 9, Vulnerabilite::Aucune, 400 + 50, 10},      // only 3NT makes
      {nt3s, 8, h4n, 10, Vulnerabilite::Aucune, -50 - 420, -10},   // only 4H makes
      {nt3s, 9, h4n, 10, Vulnerabilite::Tous, 600 - 620, -1},      // vulnerable
      {nt3s, 8, h4n, 8, Vulnerabilite::NordSud, -100 + 200, 3},    // both fail, vulnerable
      {nt3s, 9, h4n, 10, Vulnerabilite::EstOuest, 400 - 420, -1},  // the other side's vulnerability
      // Against the other side's contract: 4S made against 5H by West one
      // down undoubled (+50 for South's side).
      {s4s, 10, h5w, 10, Vulnerabilite::Aucune, 420 - 50, 9},
      {s4s, 9, h5w, 11, Vulnerabilite::Aucune, -50 + 450, 9},  // 4S-1 beats their 5H made
  };
  BilanComparaison total;
  int64_t imps = 0, demiPoints = 0, mieux = 0, egales = 0, moins = 0;
  for (const auto& c : cas) {
    BilanComparaison un;
    AjouteComparaison(un, c.a, c.leveesA, c.b, c.leveesB, c.vul);
    AjouteComparaison(total, c.a, c.leveesA, c.b, c.leveesB, c.vul);
    const std::string nom = TexteContratEtude(c.a) + " " + std::to_string(c.leveesA) + " / " + TexteContratEtude(c.b) +
                            " " + std::to_string(c.leveesB);
    EXPECT_EQ(un.SommeImps, c.imps) << nom;
    EXPECT_EQ(un.AMieux, c.ecart > 0 ? 1 : 0) << nom;
    EXPECT_EQ(un.BMieux, c.ecart < 0 ? 1 : 0) << nom;
    EXPECT_DOUBLE_EQ(un.MatchPointsA(), c.ecart > 0 ? 1.0 : c.ecart == 0 ? 0.5 : 0.0) << nom;
    imps += c.imps;
    demiPoints += c.ecart > 0 ? 2 : c.ecart == 0 ? 1 : 0;
    mieux += c.ecart > 0, egales += c.ecart == 0, moins += c.ecart < 0;
  }
  EXPECT_EQ(total.Donnes, 9);
  EXPECT_DOUBLE_EQ(total.ImpsMoyens(), static_cast<double>(imps) / 9);
  EXPECT_DOUBLE_EQ(total.MatchPointsA(), static_cast<double>(demiPoints) / 18);
  EXPECT_DOUBLE_EQ(total.PartAMieux() + total.PartEgales() + total.PartBMieux(), 1.0);
  EXPECT_EQ(total.AMieux, mieux);

  // Equal scores: the same contract by both partners making the same tricks.
  BilanComparaison egal;
  AjouteComparaison(egal, nt3s, 9, {3, SansAtout, Nord}, 9, Vulnerabilite::Aucune);
  EXPECT_EQ(egal.Egales, 1);
  EXPECT_DOUBLE_EQ(egal.MatchPointsA(), 0.5);
  EXPECT_EQ(egal.SommeImps, 0);

  // Over tables: a deal missing B's result is left out.
  TableDonne sansB = TableCamps({5, 6, 10, 9, 8});
  sansB[IndexTable(Coeur, Nord)] = -1;
  const std::vector<TableDonne> tables = {TableDonne{}, TableCamps({5, 6, 10, 9, 8}), sansB};
  const BilanComparaison b = CalculeComparaison(tables, nt3s, h4n, Vulnerabilite::Aucune);
  EXPECT_EQ(b.Donnes, 1);
  EXPECT_EQ(b.SommeImps, -10);  // 3NT-1 against 4H made: -50 - 420
}

TEST(BilanEtude, ContratsEnTexte) {
  const std::pair<const char*, std::optional<TcontratEtude>> cas[] = {
      {"3NT-S", TcontratEtude{3, SansAtout, Sud}},
      {"4h-n", TcontratEtude{4, Coeur, Nord}},
      {"6SA-O", TcontratEtude{6, SansAtout, Ouest}},
      {"7C-E", TcontratEtude{7, Trefle, Est}},
      {"4H", std::nullopt},  // no declarer and none by default
      {"8S-N", std::nullopt},
      {"0S-N", std::nullopt},
      {"3X-N", std::nullopt},
      {"3NT-", std::nullopt},
      {"3NT-Q", std::nullopt},
      {"", std::nullopt},
      {"NT-S", std::nullopt},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(LitContratEtude(texte), attendu) << texte;
  EXPECT_EQ(LitContratEtude("4H", Sud), (TcontratEtude{4, Coeur, Sud}));
  EXPECT_EQ(TexteContratEtude({3, SansAtout, Sud}), "3NT-S");
  EXPECT_EQ(TexteContratEtude({5, Carreau, Ouest}), "5D-W");

  ReglagesEtude r;
  r.CouleurEtudiee = Coeur;
  EXPECT_EQ(r.Contrat(), (TcontratEtude{4, Coeur, Sud}));
  EXPECT_EQ(r.ResultatsDemandes(), BitTable(Coeur, Sud));
  EXPECT_FALSE(r.GardeTables());
  r.Comparaison = {{{3, SansAtout, Nord}, {4, Coeur, Sud}}};
  EXPECT_EQ(r.ResultatsDemandes(), BitTable(Coeur, Sud) | BitTable(SansAtout, Nord));
  r.Table = true;
  EXPECT_EQ(r.ResultatsDemandes(), TableEntiere);
}

TEST(BilanEtude, SuiteDeLaLigneDuListing) {
  TparDM par;
  par.Score = 420;
  par.Contrats = {{4, Pique, Nord, false}, {4, Pique, Sud, false}};
  EXPECT_EQ(SuiteLigneDonne(10, par, Langue::Anglais), " 10  par 420 4S-N 4S-S");
  EXPECT_EQ(SuiteLigneDonne(10, par, Langue::Francais), " 10  par 420 4P-N 4P-S");
  par.Score = -300;
  par.Contrats = {{5, Carreau, Ouest, true}};
  EXPECT_EQ(SuiteLigneDonne(7, par, Langue::Francais), "  7  par -300 5KX-O");
  EXPECT_EQ(SuiteLigneDonne(9, TparDM{}, Langue::Anglais), "  9  par 0 pass");
  EXPECT_EQ(SuiteLigneDonne(-1, std::nullopt, Langue::Anglais), "  -");
}

TEST(BilanEtude, EntamesDUneDonne) {
  // West leads against South: spades AK72, hearts Q, diamonds J93, clubs
  // 86542, listed spades to clubs from the ace down.
  const Tjeux jeu =
      std::get<Tjeux>(LitDonnePbn("W:AK72.Q.J93.86542 QJ.AKJ3.AK2.AKQ7 T9854.T98.T5.JT9 63.76542.Q8764.3"));
  const EntamesDonne e = {10, 10, 10, 10, 9, 10, 10, 10, 9, 10, 10, 10, 11};
  const ValeursEntames v = ValeursDeLaDonne(jeu, Sud, e);
  EXPECT_EQ(v[Pique][12], 10);
  EXPECT_EQ(v[Coeur][10], 9);
  EXPECT_EQ(v[Trefle][6], 9);
  EXPECT_EQ(v[Trefle][0], 11);
  EXPECT_EQ(v[Pique][11 - 1], -1);  // the spade queen is North's
  // Against 4 of the strain: the heart queen and the club eight beat it; a
  // deal whose leads are unknown is left out.
  EntamesDonne inconnues;
  inconnues.fill(-1);
  const BilanEntames b = CalculeBilanEntames({Tjeux{}, jeu, jeu}, {EntamesDonne{}, e, inconnues}, {4, Pique, Sud});
  EXPECT_EQ(b.Donnes, 1u);
  EXPECT_EQ(b.Battables, 1u);
  EXPECT_EQ(b.ParCouleur[Coeur].Chutes, 1u);
  EXPECT_EQ(b.ParCouleur[Trefle].PlisDefense, 4u);
  // Against 3 of it, nothing beats it.
  EXPECT_EQ(CalculeBilanEntames({Tjeux{}, jeu}, {EntamesDonne{}, e}, {3, Pique, Sud}).Battables, 0u);
}

// The solving phase keeps each deal's table and leads, equal to the saved
// results; the study's result is the leader's best lead.
TEST(BilanEtude, PhaseGardeTablesEtEntames) {
  const auto sauvees = LitDonnesSauvees(TestsReduits() ? 2 : 4);
  std::vector<Tjeux> donnes(1);
  for (const auto& s : sauvees) donnes.push_back(s.jeu);
  const int n = static_cast<int>(sauvees.size());
  ReglagesEtude etude;
  etude.CouleurEtudiee = Pique;
  etude.Declarant = Nord;
  etude.Table = true;
  etude.Entames = true;
  const BilanResolution b = PhaseResolution(donnes, etude, 2, OptionsSolveur{}, ControlePhase{});
  ASSERT_EQ(b.Fin, FinPhase::Terminee);
  ASSERT_EQ(b.Tables.size(), static_cast<size_t>(n) + 1);
  ASSERT_EQ(b.Entames.size(), static_cast<size_t>(n) + 1);
  for (int d = 1; d <= n; ++d) {
    for (int s = 1; s <= 5; ++s)
      for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(b.Tables[d][IndexTable(s, j)], sauvees[d - 1].levees[IndexSauve(s, j)]) << d << " " << s << j;
    int minimum = 13;
    for (int8_t v : b.Entames[d]) minimum = std::min<int>(minimum, v);
    EXPECT_EQ(minimum, b.LeveesDeclarant[d]) << d;
    EXPECT_EQ(b.LeveesDeclarant[d], sauvees[d - 1].levees[IndexSauve(Pique, Nord)]) << d;
  }
  // A comparison alone keeps the results of its two contracts and the study's.
  ReglagesEtude compare;
  compare.Comparaison = {{{3, SansAtout, Sud}, {4, Coeur, Est}}};
  const BilanResolution c = PhaseResolution(donnes, compare, 1, OptionsSolveur{}, ControlePhase{});
  ASSERT_EQ(c.Tables.size(), static_cast<size_t>(n) + 1);
  EXPECT_TRUE(c.Entames.empty());
  for (int d = 1; d <= n; ++d) {
    EXPECT_EQ(c.Tables[d][IndexTable(Coeur, Est)], sauvees[d - 1].levees[IndexSauve(Coeur, Est)]);
    EXPECT_EQ(c.Tables[d][IndexTable(SansAtout, Sud)], sauvees[d - 1].levees[IndexSauve(SansAtout, Sud)]);
    EXPECT_EQ(c.Tables[d][IndexTable(Pique, Sud)], -1);
  }
  // Cancelled before it starts: nothing solved, nothing counted.
  std::atomic<bool> annule{true};
  ControlePhase controle;
  controle.Annule = &annule;
  const BilanResolution a = PhaseResolution(donnes, etude, 2, OptionsSolveur{}, controle);
  EXPECT_EQ(a.Fin, FinPhase::Annulee);
  EXPECT_EQ(a.DonnesFaites, 0);
}

}  // namespace
}  // namespace tirvalde
