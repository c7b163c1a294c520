/*
 * Turns a constraint model and the counters of a dealing run into text, in the language asked for.
 * One function lays the bounds out as a grid of strings, row by suit or total and column by
 * player. The other two work from the same counters, random deals drawn and passes per player: one
 * gives estimated probabilities as ratios, the other their standard errors. Both take the
 * declarer's seat and find the other three from it, and both consider which opponents are
 * constrained.
 */
#include "results/Rapport.h"

#include "model/Cartes.h"
#include "model/Textes.h"
#include "results/BilanEtude.h"

namespace tirvalde {

namespace {

std::string Bornes(int minimum, int maximum) { return " " + std::to_string(minimum) + "-" + std::to_string(maximum); }

// A ratio of two counts; "-" when the denominator is 0 (a study stopped
// before its first deal).
std::string Ratio(uint64_t numerateur, uint64_t denominateur, Langue langue) {
  if (denominateur == 0) return "-";
  return FormateProba(8, static_cast<double>(numerateur) / static_cast<double>(denominateur), langue);
}

}  // namespace

TableauContraintes RenseigneSG(const ModeleContraintes& m, Langue langue) {
  const TableLangue& textes = RemplitLangue(langue);
  TableauContraintes table;
  // Suits and players count from 1 in the model but from 0 in the text arrays, hence s - 1 and p -
  // 1. Suit s fills row s and row 4 + s, so suit 4 lands in rows 4 and 8. Cell [0][0] stays empty.
  for (int s = 1; s <= 4; ++s) {
    table[s][0] = textes.TetesLongueurs[s - 1];
    table[4 + s][0] = textes.TetesGrille2[s - 1];
  }
  table[9][0] = textes.TetePH;
  table[10][0] = textes.TetePHL;
  table[11][0] = textes.TeteAs;
  table[12][0] = textes.TeteLevees;
  for (int p = 1; p <= 4; ++p) {
    table[0][p] = textes.NomsTableau[p - 1];
    for (int s = 1; s <= 4; ++s) {
      table[s][p] = Bornes(m.LongMin[p][s], m.LongMax[p][s]);
      table[4 + s][p] = Bornes(m.Grille2Min[p][s], m.Grille2Max[p][s]);
    }
    table[9][p] = Bornes(m.PHMin[p], m.PHMax[p]);
    table[10][p] = Bornes(m.PHLMin[p], m.PHLMax[p]);
    table[11][p] = Bornes(m.AsMin[p], m.AsMax[p]);
    table[12][p] = Bornes(m.LeveesMin[p], m.LeveesMax[p]);
  }
  return table;
}

std::vector<std::string> RenseigneMemo(const StockDonnes& stock, int declarant,
                                       const std::array<bool, 5>& joueurContraint, const std::string& tempsCalcul,
                                       Langue langue) {
  const TableLangue& t = RemplitLangue(langue);
  const int d = declarant, p = Partenaire[d], l = Suivant[d], r = Precedent[d];
  const auto& passages = stock.NbPassages;
  std::vector<std::string> lignes;
  lignes.emplace_back();
  lignes.push_back(" " + t.DonnesGenerees + " = " + Groupe3(static_cast<int64_t>(stock.NbEssais)));
  lignes.push_back(Cadre(" " + t.Probabilite + NomJoueur(d, langue), 26) + " = " +
                   Ratio(passages[d], stock.NbEssais, langue));
  // The left opponent is tested first, so when both opponents are constrained this case wins and
  // no figure for dummy is given. With the right one alone, the conditional probability is still
  // printed and a warning replaces the joint one.
  if (joueurContraint[l]) {
    lignes.push_back(" " + t.AvertissementMort);
  } else if (joueurContraint[r]) {
    lignes.push_back(" " + t.Probabilite + NomJoueur(p, langue) + t.Sachant + NomJoueur(d, langue) + " = " +
                     Ratio(passages[p], passages[d], langue));
    lignes.push_back(" " + t.AvertissementConjoint);
  } else {
    lignes.push_back(Cadre(" " + t.Probabilite + NomJoueur(p, langue) + t.Sachant + NomJoueur(d, langue), 26) + " = " +
                     Ratio(passages[p], passages[d], langue));
    // The joint probability is the product of the two above: with 1000 deals drawn, 100 passes for
    // declarer and 20 for dummy, the lines give 0.1, 0.2 and 20 / 1000 = 0.02.
    lignes.push_back(Cadre(" " + t.Probabilite + NomJoueur(d, langue) + "+" + NomJoueur(p, langue), 26) + " = " +
                     Ratio(passages[p], stock.NbEssais, langue));
  }
  lignes.push_back(Cadre(" " + t.Temps, 26) + " = " + tempsCalcul);
  return lignes;
}

std::vector<std::string> LignesErreurs(const StockDonnes& stock, int declarant,
                                       const std::array<bool, 5>& joueurContraint, Langue langue) {
  const TableLangue& t = RemplitLangue(langue);
  const int d = declarant, p = Partenaire[d];
  const ErreursRapport e = CalculeErreursRapport(stock.NbEssais, stock.NbPassages[d], stock.NbPassages[p],
                                                 joueurContraint[Suivant[d]], joueurContraint[Precedent[d]]);
  std::vector<std::pair<std::string, std::optional<double>>> valeurs = {
      {t.Probabilite + NomJoueur(d, langue), e.Declarant},
      {t.Probabilite + NomJoueur(p, langue) + t.Sachant + NomJoueur(d, langue), e.MortSachantDeclarant},
      {t.Probabilite + NomJoueur(d, langue) + "+" + NomJoueur(p, langue), e.Conjointe}};
  std::vector<std::string> lignes;
  // An error left without a value gets no line, so the result may hold fewer than three.
  for (const auto& [nom, erreur] : valeurs)
    if (erreur) lignes.push_back(Cadre(" " + t.ErreurType + nom, 40) + " = " + FormateProba(8, *erreur, langue));
  return lignes;
}

}  // namespace tirvalde
