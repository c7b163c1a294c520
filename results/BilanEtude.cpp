#include "results/BilanEtude.h"

#include <algorithm>
#include <bit>

#include "results/Statistiques.h"

namespace tirvalde {

namespace {

bool Complete(const TableDonne& table) {
  return std::all_of(table.begin(), table.end(), [](int8_t v) { return v >= 0; });
}

double Part(int64_t a, int64_t b) { return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0; }

// +1 for North-South, -1 for East-West.
int Camp(int joueur) { return joueur % 2 == 1 ? 1 : -1; }

}  // namespace

BilanFait CalculeBilanFait(int64_t faites, int64_t donnes) {
  BilanFait b;
  b.Faites = faites;
  b.Donnes = donnes;
  b.Pourcentage = Part(faites, donnes) * 100.0;
  const auto [bas, haut] = IntervalleWilson(static_cast<uint64_t>(std::max<int64_t>(faites, 0)),
                                            static_cast<uint64_t>(std::max<int64_t>(donnes, 0)));
  b.Bas = bas * 100.0;
  b.Haut = haut * 100.0;
  return b;
}

double BilanContrats::Moyenne(int denomination, int declarant) const {
  int64_t n = 0, somme = 0;
  for (int t = 0; t <= 13; ++t) {
    n += Comptes[denomination][declarant][t];
    somme += static_cast<int64_t>(t) * Comptes[denomination][declarant][t];
  }
  return Part(somme, n);
}

double BilanContrats::PourcentageFait(int denomination, int declarant, int niveau) const {
  int64_t n = 0, faites = 0;
  for (int t = 0; t <= 13; ++t) {
    n += Comptes[denomination][declarant][t];
    if (t >= niveau + 6) faites += Comptes[denomination][declarant][t];
  }
  return Part(faites, n) * 100.0;
}

BilanContrats CalculeBilanContrats(const std::vector<TableDonne>& tables) {
  BilanContrats b;
  for (size_t d = 1; d < tables.size(); ++d) {
    if (!Complete(tables[d])) continue;
    ++b.Donnes;
    for (int s = 1; s <= 5; ++s)
      for (int j = 1; j <= 4; ++j) ++b.Comptes[s][j][tables[d][IndexTable(s, j)]];
  }
  return b;
}

TcontratEtude MeilleurAutreJeu(const BilanContrats& bilan, const TcontratEtude& contrat) {
  // Strains from the highest-scoring game down, so that a tie keeps it.
  TcontratEtude meilleur;
  double pourcentage = -1;
  for (int s : {SansAtout, Pique, Coeur, Carreau, Trefle}) {
    if (s == contrat.Denomination) continue;
    for (int j : {contrat.Declarant, Partenaire[contrat.Declarant]}) {
      const double p = bilan.PourcentageFait(s, j, NiveauJeu(s));
      if (p > pourcentage) {
        pourcentage = p;
        meilleur = {NiveauJeu(s), s, j};
      }
    }
  }
  return meilleur;
}

double BilanPar::Moyenne() const {
  double somme = 0;
  for (const auto& [score, n] : Scores) somme += static_cast<double>(score) * static_cast<double>(n);
  return Donnes > 0 ? somme / static_cast<double>(Donnes) : 0.0;
}

std::optional<TparDM> ParDeLaDonne(const TableDonne& table, int donneur, Vulnerabilite vul) {
  if (!Complete(table)) return std::nullopt;
  return CalculePar(TableDeLaDonne(table), donneur, vul);
}

BilanPar CalculeBilanPar(const std::vector<TableDonne>& tables, int donneur, Vulnerabilite vul) {
  BilanPar b;
  for (size_t d = 1; d < tables.size(); ++d) {
    const auto par = ParDeLaDonne(tables[d], donneur, vul);
    if (!par) continue;
    ++b.Donnes;
    ++b.Scores[par->Score];
    if (par->Contrats.empty())
      ++b.Passees;
    else if (Camp(par->Contrats.front().Declarant) > 0)
      ++b.CampNS;
    else
      ++b.CampEO;
  }
  return b;
}

int ScoreContrat(const TcontratEtude& c, Vulnerabilite vul, int levees) {
  return MarqueContrat(c.Niveau, c.Denomination, 0, Vulnerable(vul, c.Declarant), levees);
}

double BilanComparaison::PartAMieux() const { return Part(AMieux, Donnes); }
double BilanComparaison::PartEgales() const { return Part(Egales, Donnes); }
double BilanComparaison::PartBMieux() const { return Part(BMieux, Donnes); }
double BilanComparaison::ImpsMoyens() const { return Part(SommeImps, Donnes); }
double BilanComparaison::MatchPointsA() const { return Part(DemiPointsA, 2 * Donnes); }

void AjouteComparaison(BilanComparaison& b, const TcontratEtude& a, int leveesA, const TcontratEtude& contratB,
                       int leveesB, Vulnerabilite vul) {
  const int scoreA = ScoreContrat(a, vul, leveesA);
  const int scoreB = ScoreContrat(contratB, vul, leveesB) * Camp(a.Declarant) * Camp(contratB.Declarant);
  ++b.Donnes;
  b.AMieux += scoreA > scoreB;
  b.Egales += scoreA == scoreB;
  b.BMieux += scoreA < scoreB;
  b.SommeImps += Imps(scoreA - scoreB);
  b.DemiPointsA += scoreA > scoreB ? 2 : scoreA == scoreB ? 1 : 0;
}

BilanComparaison CalculeComparaison(const std::vector<TableDonne>& tables, const TcontratEtude& a,
                                    const TcontratEtude& b, Vulnerabilite vul) {
  BilanComparaison bilan;
  for (size_t d = 1; d < tables.size(); ++d) {
    const int la = tables[d][IndexTable(a.Denomination, a.Declarant)];
    const int lb = tables[d][IndexTable(b.Denomination, b.Declarant)];
    if (la >= 0 && lb >= 0) AjouteComparaison(bilan, a, la, b, lb, vul);
  }
  return bilan;
}

ValeursEntames ValeursDeLaDonne(const Tjeux& jeu, int declarant, const EntamesDonne& entames) {
  ValeursEntames v;
  for (auto& couleur : v) couleur.fill(-1);
  const int entameur = Suivant[declarant];
  int i = 0;
  for (int s = 4; s >= 1; --s)
    for (int r = 12; r >= 0; --r)
      if (jeu(entameur, s) & (1u << r) && i < 13) v[s][r] = entames[i++];
  return v;
}

BilanEntames CalculeBilanEntames(const std::vector<Tjeux>& donnes, const std::vector<EntamesDonne>& entames,
                                 const TcontratEtude& contrat) {
  BilanEntames b;
  const int entameur = Suivant[contrat.Declarant];
  for (size_t d = 1; d < entames.size() && d < donnes.size(); ++d) {
    if (std::any_of(entames[d].begin(), entames[d].end(), [](int8_t v) { return v < 0; })) continue;
    std::array<uint16_t, 5> main{};
    for (int s = 1; s <= 4; ++s) main[s] = donnes[d](entameur, s);
    b.Ajoute(main, ValeursDeLaDonne(donnes[d], contrat.Declarant, entames[d]), contrat.Plis());
  }
  return b;
}

TanalyseDonne AnalyseDeLEtude(const std::vector<Tjeux>& donnes, const BilanResolution& resolution, int d,
                              const ReglagesEtude& etude, DemandeAnalyse& demande) {
  TanalyseDonne analyse;
  demande = DemandeAnalyse{};
  demande.Donneur = etude.Donneur;
  demande.Vul = etude.Vul;
  demande.Table = 0;
  const int c = etude.CouleurEtudiee, j = etude.Declarant;
  if (static_cast<size_t>(d) < resolution.Tables.size()) {
    analyse.Table = TableDeLaDonne(resolution.Tables[d]);
    for (int s = 1; s <= 5; ++s)
      for (int q = 1; q <= 4; ++q)
        if (analyse.Table(s, q) >= 0) demande.Table |= BitTable(s, q);
    if (const auto par = ParDeLaDonne(resolution.Tables[d], etude.Donneur, etude.Vul)) {
      demande.Par = true;
      analyse.AvecPar = true;
      analyse.Par = *par;
    }
  }
  if (static_cast<size_t>(d) < resolution.LeveesDeclarant.size()) {
    analyse.Table.Levees[c][j] = resolution.LeveesDeclarant[d];
    demande.Table |= BitTable(c, j);
  }
  if (static_cast<size_t>(d) < resolution.Entames.size() && resolution.Entames[d][0] >= 0) {
    demande.Entames = BitTable(c, j);
    TentamesDeclarant e;
    e.Denomination = c;
    e.Declarant = j;
    e.Cartes.Joueur = Suivant[j];
    const Tjeux& jeu = donnes[d];
    for (int s = 4; s >= 1; --s)
      for (int r = 12; r >= 0; --r)
        if (jeu(Suivant[j], s) & (1u << r) && e.Cartes.Nombre < 13) {
          const int i = e.Cartes.Nombre++;
          e.Cartes.Couleurs[i] = static_cast<int8_t>(s);
          e.Cartes.Rangs[i] = static_cast<int8_t>(r);
          e.Cartes.Levees[i] = resolution.Entames[d][i];
        }
    analyse.Entames.push_back(e);
  }
  return analyse;
}

ErreursRapport CalculeErreursRapport(uint64_t essais, uint64_t passagesDeclarant, uint64_t passagesMort,
                                     bool gaucheContrainte, bool droiteContrainte) {
  ErreursRapport e;
  if (essais > 0)
    e.Declarant = ErreurType(static_cast<double>(passagesDeclarant) / static_cast<double>(essais), essais);
  if (!gaucheContrainte && passagesDeclarant > 0)
    e.MortSachantDeclarant =
        ErreurType(static_cast<double>(passagesMort) / static_cast<double>(passagesDeclarant), passagesDeclarant);
  if (!gaucheContrainte && !droiteContrainte && essais > 0)
    e.Conjointe = ErreurType(static_cast<double>(passagesMort) / static_cast<double>(essais), essais);
  return e;
}

}  // namespace tirvalde
