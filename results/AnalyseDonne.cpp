#include "results/AnalyseDonne.h"

#include <algorithm>
#include <bit>

#include "model/NotationPbn.h"

namespace tirvalde {

namespace {

constexpr const char* LettresCouleurs = "?CDHS";
constexpr const char* LettresRangs = "23456789TJQKA";

// A result the solver gave up on is -1: "?" in the text, null in JSON.
std::string TexteLevees(int levees) { return levees < 0 ? "?" : std::to_string(levees); }
std::string JsonLevees(int levees) { return levees < 0 ? "null" : std::to_string(levees); }

}  // namespace

std::string TexteCarte(int couleur, int rang) { return {LettresCouleurs[couleur], LettresRangs[rang]}; }

bool AnalyseDonne(TListeSDM& solveur, const Tjeux& jeu, const DemandeAnalyse& demande, TanalyseDonne& analyse) {
  analyse = TanalyseDonne{};
  DemandeTable aResoudre = demande.Par ? TableEntiere : demande.Table;
  for (int d = 1; d <= 5; ++d)
    for (int j = 1; j <= 4; ++j) {
      if (!(demande.Entames & BitTable(d, j))) continue;
      TentamesDeclarant e;
      e.Denomination = d;
      e.Declarant = j;
      if (!CalculeEntames(solveur, jeu, d, j, e.Cartes)) return false;
      // The declarer's result is the leader's best lead.
      int minimum = 13;
      for (int i = 0; i < e.Cartes.Nombre; ++i) minimum = std::min<int>(minimum, e.Cartes.Levees[i]);
      if (e.Cartes.Nombre > 0 && minimum >= 0) {
        analyse.Table.Levees[d][j] = static_cast<int8_t>(minimum);
        aResoudre &= ~BitTable(d, j);
      }
      analyse.Entames.push_back(e);
    }
  if (!CalculeTable(solveur, jeu, analyse.Table, aResoudre)) return false;
  if (demande.Par && analyse.Table.Complete()) {
    analyse.AvecPar = true;
    analyse.Par = CalculePar(analyse.Table, demande.Donneur, demande.Vul);
  }
  return true;
}

bool AnalyseEntiere(const DemandeAnalyse& demande, const TanalyseDonne& analyse) {
  const DemandeTable table = demande.Par ? TableEntiere : demande.Table;
  for (int d = 1; d <= 5; ++d)
    for (int j = 1; j <= 4; ++j)
      if ((table & BitTable(d, j)) && analyse.Table(d, j) < 0) return false;
  if (demande.Par && !analyse.AvecPar) return false;
  if (analyse.Entames.size() != static_cast<size_t>(std::popcount(demande.Entames))) return false;
  for (const TentamesDeclarant& e : analyse.Entames)
    for (int i = 0; i < e.Cartes.Nombre; ++i)
      if (e.Cartes.Levees[i] < 0) return false;
  return true;
}

std::string LignesTexte(const Tjeux& jeu, const DemandeAnalyse& demande, const TanalyseDonne& analyse) {
  std::string s = DonneEnPbn(jeu, Sud);
  for (int d = 1; d <= 5; ++d)
    for (int j = 1; j <= 4; ++j)
      if (demande.Table & BitTable(d, j)) s += ' ' + TexteLevees(analyse.Table(d, j));
  s += '\n';
  if (demande.Par) {
    s += "  par ";
    if (!analyse.AvecPar) {
      s += "unknown";
    } else {
      s += std::to_string(analyse.Par.Score);
      if (analyse.Par.Contrats.empty()) s += " pass";
      for (const TcontratPar& c : analyse.Par.Contrats) s += ' ' + TexteContrat(c);
    }
    s += '\n';
  }
  for (const TentamesDeclarant& e : analyse.Entames) {
    s += std::string("  leads ") + NomsDenominations[e.Denomination] + ' ' + NomsJoueurs[e.Declarant] + ':';
    for (int i = 0; i < e.Cartes.Nombre; ++i)
      s += ' ' + TexteCarte(e.Cartes.Couleurs[i], e.Cartes.Rangs[i]) + ' ' + TexteLevees(e.Cartes.Levees[i]);
    s += '\n';
  }
  return s;
}

std::string LigneJson(const Tjeux& jeu, const DemandeAnalyse& demande, const TanalyseDonne& analyse) {
  // Every string written here is made of letters, digits, '.', ':', '-' and
  // spaces: nothing to escape.
  std::string s = "{\"deal\": \"" + DonneEnPbn(jeu, Sud) + "\", \"tricks\": {";
  bool premiereCouleur = true;
  for (int d = 1; d <= 5; ++d) {
    bool premier = true;
    for (int j = 1; j <= 4; ++j) {
      if (!(demande.Table & BitTable(d, j))) continue;
      if (premier) {
        s += std::string(premiereCouleur ? "" : ", ") + '"' + NomsDenominations[d] + "\": {";
        premiereCouleur = false;
      }
      s += std::string(premier ? "" : ", ") + '"' + NomsJoueurs[j] + "\": " + JsonLevees(analyse.Table(d, j));
      premier = false;
    }
    if (!premier) s += '}';
  }
  s += '}';
  if (demande.Par) {
    if (!analyse.AvecPar) {
      s += ", \"par\": null";
    } else {
      s += ", \"par\": {\"score\": " + std::to_string(analyse.Par.Score) + ", \"contracts\": [";
      for (size_t i = 0; i < analyse.Par.Contrats.size(); ++i)
        s += std::string(i ? ", " : "") + '"' + TexteContrat(analyse.Par.Contrats[i]) + '"';
      s += "]}";
    }
  }
  if (!analyse.Entames.empty()) {
    s += ", \"leads\": {";
    int couleurOuverte = 0;
    for (const TentamesDeclarant& e : analyse.Entames) {
      if (e.Denomination != couleurOuverte) {
        if (couleurOuverte) s += "}, ";
        s += std::string("\"") + NomsDenominations[e.Denomination] + "\": {";
        couleurOuverte = e.Denomination;
      } else {
        s += ", ";
      }
      s += std::string("\"") + NomsJoueurs[e.Declarant] + "\": {";
      for (int i = 0; i < e.Cartes.Nombre; ++i)
        s += std::string(i ? ", " : "") + '"' + TexteCarte(e.Cartes.Couleurs[i], e.Cartes.Rangs[i]) +
             "\": " + JsonLevees(e.Cartes.Levees[i]);
      s += '}';
    }
    s += "}}";
  }
  s += '}';
  return s;
}

}  // namespace tirvalde
