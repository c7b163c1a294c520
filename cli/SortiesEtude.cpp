// The end of a study: the report, the histogram, the listing and the files
// asked for, from the sample and what the solving phase gave.
#include "cli/SortiesEtude.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <utility>

#include "cli/Commandes.h"
#include "cli/Sorties.h"
#include "cli/Terminal.h"
#include "model/NotationPbn.h"
#include "model/Textes.h"
#include "results/AnalyseDonne.h"
#include "results/BilanEtude.h"
#include "results/Csv.h"
#include "results/Histogramme.h"
#include "results/Listing.h"
#include "results/Rapport.h"

namespace tirvalde::cli {

namespace {

constexpr const char* ClesPlaces[NbPlacesCarte] = {"top", "second", "fourth", "lowest", "singleton"};
constexpr const char* ClesLongueurs[4] = {"longest", "second", "third", "shortest"};

// `texte` pushed right to end `largeur` places on (never cut).
std::string ADroite(const std::string& texte, size_t largeur) {
  return std::string(texte.size() < largeur ? largeur - texte.size() : 0, ' ') + texte;
}

// One bar per trick count, '#' where the game makes and '-' where it fails.
void ImprimeHistogramme(const Tea& tea, int largeur) {
  int vmax = 1;
  for (int t = tea.TMin; t <= tea.TMax; ++t) vmax = std::max(vmax, tea.Comptes[t]);
  for (int t = tea.TMin; t <= tea.TMax; ++t) {
    const int longueur = static_cast<int>((static_cast<int64_t>(tea.Comptes[t]) * largeur + vmax - 1) / vmax);
    std::cout << (t < 10 ? " " : "") << t << " | " << std::string(longueur, JeuFait(tea, t) ? '#' : '-')
              << std::string(largeur - longueur, ' ') << " " << tea.Comptes[t] << "\n";
  }
}

// A number with `decimales` decimals in the language's form.
std::string Nombre(double x, int decimales, Langue langue) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.*f", decimales, ArrondiDecimales(x, decimales));
  std::string s = tampon;
  if (langue == Langue::Francais) std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

// Rounded for the JSON: percentages and means to 0.01, enough for a sample,
// as the text report rounds them.
double Arrondi(double x) { return ArrondiDecimales(x, 2); }

// An interval's ends rounded outwards, as the report prints them, so that
// the rounded interval holds the true one (a hair of slack for 15.0 computed
// as 14.99999...).
double ArrondiBas(double x) { return std::floor(x * 100.0 + 1e-9) / 100.0; }
double ArrondiHaut(double x) { return std::ceil(x * 100.0 - 1e-9) / 100.0; }

// The text padded with spaces to `largeur` characters (UTF-8: a character
// is a byte that does not continue another).
std::string Colonne(const std::string& texte, int largeur) {
  int caracteres = 0;
  for (unsigned char c : texte) caracteres += (c & 0xC0) != 0x80;
  return texte + std::string(caracteres < largeur ? largeur - caracteres : 1, ' ');
}

// A player's name without the padding of the French names.
std::string NomSeul(int joueur, Langue langue) {
  std::string nom = NomJoueur(joueur, langue);
  nom.erase(0, nom.find_first_not_of(' '));
  nom.erase(nom.find_last_not_of(' ') + 1);
  return nom;
}

std::string NomContrat(const TcontratEtude& c, Langue langue) {
  return std::to_string(c.Niveau) + LettresCouleur(c.Denomination, langue) + "-" +
         RemplitLangue(langue).LettresLignes[c.Declarant - 1];
}

// What the study adds beyond the game's histogram, computed once for the
// text and the JSON.
struct Figures {
  BilanFait Fait;
  std::optional<BilanContrats> Contrats;
  std::optional<BilanPar> Par;
  std::optional<BilanComparaison> Comparaison;
  std::optional<BilanEntames> Entames;
};

Figures CalculeFigures(const OptionsEtude& o, const StockDonnes& stock, const BilanResolution& r, const Tea& tea) {
  Figures f;
  // A deal the solver gave up is left out, as in every other figure.
  f.Fait = CalculeBilanFait(tea.Faites, tea.Total);
  const ReglagesEtude& e = o.Etude;
  if (e.Table) {
    f.Contrats = CalculeBilanContrats(r.Tables);
    f.Par = CalculeBilanPar(r.Tables, e.Donneur, e.Vul);
  }
  if (e.Comparaison) f.Comparaison = CalculeComparaison(r.Tables, (*e.Comparaison)[0], (*e.Comparaison)[1], e.Vul);
  if (e.Entames) f.Entames = CalculeBilanEntames(stock.Donnes, r.Entames, e.Contrat());
  return f;
}

nlohmann::json JsonFigures(const OptionsEtude& o, const Figures& f) {
  nlohmann::json j;
  j["made"] = {{"count", f.Fait.Faites},
               {"percent", Arrondi(f.Fait.Pourcentage)},
               {"ci95", {ArrondiBas(f.Fait.Bas), ArrondiHaut(f.Fait.Haut)}}};
  const int d = o.Etude.Declarant;
  if (f.Contrats) {
    nlohmann::json contrats;
    for (int s = 1; s <= 5; ++s)
      for (int q : {d, Partenaire[d]}) {
        nlohmann::json reussite = nlohmann::json::array();
        for (int niveau = 1; niveau <= 7; ++niveau)
          reussite.push_back(Arrondi(f.Contrats->PourcentageFait(s, q, niveau)));
        contrats[NomsDenominations[s]][NomsJoueurs[q]] = {{"mean", Arrondi(f.Contrats->Moyenne(s, q))},
                                                          {"make", reussite}};
      }
    j["contracts"] = contrats;
    j["contracts_deals"] = f.Contrats->Donnes;
  }
  if (f.Par) {
    nlohmann::json histogramme = nlohmann::json::object();
    for (const auto& [score, n] : f.Par->Scores) histogramme[std::to_string(score)] = n;
    const auto part = [&](int64_t n) {
      return Arrondi(f.Par->Donnes ? 100.0 * static_cast<double>(n) / static_cast<double>(f.Par->Donnes) : 0.0);
    };
    j["par"] = {{"mean", Arrondi(f.Par->Moyenne())},
                {"histogram", histogramme},
                {"deals", f.Par->Donnes},
                {"dealer", NomsJoueurs[o.Etude.Donneur]},
                {"vul", TexteVulnerabilite(o.Etude.Vul)},
                {"owner", {{"NS", part(f.Par->CampNS)}, {"EW", part(f.Par->CampEO)}, {"none", part(f.Par->Passees)}}}};
  }
  if (f.Comparaison) {
    const BilanComparaison& c = *f.Comparaison;
    j["compare"] = {{"a", TexteContratEtude((*o.Etude.Comparaison)[0])},
                    {"b", TexteContratEtude((*o.Etude.Comparaison)[1])},
                    {"vul", TexteVulnerabilite(o.Etude.Vul)},
                    {"deals", c.Donnes},
                    {"a_better", Arrondi(100.0 * c.PartAMieux())},
                    {"equal", Arrondi(100.0 * c.PartEgales())},
                    {"b_better", Arrondi(100.0 * c.PartBMieux())},
                    {"imps", Arrondi(c.ImpsMoyens())},
                    {"matchpoints_a", Arrondi(100.0 * c.MatchPointsA())}};
  }
  if (f.Entames) {
    const BilanEntames& b = *f.Entames;
    // The leads each line rests on; a suit gives one lead a deal, so its
    // lines count deals too, while a card's place can come from every suit.
    const auto compte = [](const CompteEntame& c, bool parDonne) -> nlohmann::json {
      nlohmann::json ligne = {
          {"beats", Arrondi(100.0 * c.PartChutes())}, {"mean", Arrondi(c.MoyenneDefense())}, {"leads", c.Donnes}};
      if (parDonne) ligne["deals"] = c.Donnes;
      return ligne;
    };
    nlohmann::json parCouleur, parPlace, parLongueur;
    for (int s = 4; s >= 1; --s) parCouleur[NomsDenominations[s]] = compte(b.ParCouleur[s], true);
    for (int k = 0; k < NbPlacesCarte; ++k) parPlace[ClesPlaces[k]] = compte(b.ParPlace[k], false);
    for (int k = 0; k < 4; ++k) parLongueur[ClesLongueurs[k]] = compte(b.ParRangLongueur[k], true);
    j["leads"] = {{"contract", TexteContratEtude(o.Etude.Contrat())},
                  {"deals", b.Donnes},
                  {"by_suit", parCouleur},
                  {"by_length", parLongueur},
                  {"by_rank_in_suit", parPlace},
                  {"beatable",
                   Arrondi(b.Donnes ? 100.0 * static_cast<double>(b.Battables) / static_cast<double>(b.Donnes) : 0.0)}};
  }
  return j;
}

void ImprimeFigures(const OptionsEtude& o, const Figures& f) {
  const Langue langue = o.LangueEtude;
  const TableLangue& t = RemplitLangue(langue);
  const int d = o.Etude.Declarant;
  if (f.Contrats) {
    std::cout << "\n " << Remplit(t.TitreContrats, {std::to_string(f.Contrats->Donnes)}) << "\n";
    std::cout << "          " << std::string(5, ' ');
    for (int niveau = 1; niveau <= 7; ++niveau) std::cout << Aligne(niveau, 7);
    std::cout << "\n";
    for (int s = 5; s >= 1; --s)
      for (int q : {d, Partenaire[d]}) {
        // The mean takes five places (13.00 at most), so that the columns
        // stay under the levels' heads.
        std::cout << "   " << Cadre(LettresCouleur(s, langue), 3) << t.LettresLignes[q - 1] << "   "
                  << ADroite(Nombre(f.Contrats->Moyenne(s, q), 2, langue), 5);
        for (int niveau = 1; niveau <= 7; ++niveau) {
          std::cout << ' ' << ADroite(Nombre(f.Contrats->PourcentageFait(s, q, niveau), 1, langue), 6);
        }
        std::cout << "\n";
      }
  }
  if (f.Par) {
    const BilanPar& p = *f.Par;
    const auto part = [&](int64_t n) {
      return Nombre(p.Donnes ? 100.0 * static_cast<double>(n) / static_cast<double>(p.Donnes) : 0.0, 1, langue);
    };
    std::cout << "\n "
              << Remplit(t.LignePar, {NomSeul(o.Etude.Donneur, langue), t.NomsVul[static_cast<int>(o.Etude.Vul)],
                                      std::to_string(p.Donnes), Nombre(p.Moyenne(), 1, langue)})
              << "\n   " << Remplit(t.CampsPar, {part(p.CampNS), part(p.CampEO), part(p.Passees)}) << "\n";
    for (const auto& [score, n] : p.Scores) std::cout << "   " << Aligne(score, 6) << " " << Aligne(n, 8) << "\n";
  }
  if (f.Comparaison) {
    const BilanComparaison& c = *f.Comparaison;
    std::cout << "\n "
              << Remplit(t.LigneComparaison,
                         {NomContrat((*o.Etude.Comparaison)[0], langue), NomContrat((*o.Etude.Comparaison)[1], langue),
                          t.NomsVul[static_cast<int>(o.Etude.Vul)], std::to_string(c.Donnes),
                          Nombre(100.0 * c.PartAMieux(), 1, langue), Nombre(100.0 * c.PartEgales(), 1, langue),
                          Nombre(100.0 * c.PartBMieux(), 1, langue)})
              << "\n   "
              << Remplit(t.ImpsMatchPoints,
                         {Nombre(c.ImpsMoyens(), 2, langue), Nombre(100.0 * c.MatchPointsA(), 1, langue)})
              << "\n";
  }
  if (f.Entames) {
    const BilanEntames& b = *f.Entames;
    const double battables = b.Donnes ? 100.0 * static_cast<double>(b.Battables) / static_cast<double>(b.Donnes) : 0.0;
    std::cout << "\n "
              << Remplit(t.TitreEntames, {NomContrat(o.Etude.Contrat(), langue), std::to_string(b.Donnes),
                                          Nombre(battables, 1, langue)})
              << "\n";
    // The figures line up in columns: the counts as wide as the largest.
    int64_t plusGrand = 0;
    for (int s = 1; s <= 4; ++s) plusGrand = std::max<int64_t>(plusGrand, b.ParCouleur[s].Donnes);
    for (const CompteEntame& c : b.ParRangLongueur) plusGrand = std::max<int64_t>(plusGrand, c.Donnes);
    for (const CompteEntame& c : b.ParPlace) plusGrand = std::max<int64_t>(plusGrand, c.Donnes);
    const int largeur = static_cast<int>(std::to_string(plusGrand).size());
    const auto ligne = [&](const std::string& nom, const CompteEntame& c) {
      // A kind of lead the sample never offered has no figures, not 0 %.
      std::cout << "   "
                << (c.Donnes == 0 ? Remplit(t.LigneEntameAucune, {Colonne(nom, 24)})
                                  : Remplit(t.LigneEntame, {Colonne(nom, 24), Aligne(c.Donnes, largeur),
                                                            ADroite(Nombre(100.0 * c.PartChutes(), 1, langue), 5),
                                                            ADroite(Nombre(c.MoyenneDefense(), 2, langue), 5)}))
                << "\n";
    };
    for (int s = 4; s >= 1; --s) ligne(t.NomsCouleurs[s - 1], b.ParCouleur[s]);
    for (int k = 0; k < 4; ++k) ligne(t.RangsLongueur[k], b.ParRangLongueur[k]);
    for (int k = 0; k < NbPlacesCarte; ++k) ligne(t.PlacesCarte[k], b.ParPlace[k]);
  }
}

}  // namespace

void ImprimeEtude(const OptionsEtude& o, const StockDonnes& stock, const BilanComposition& composition,
                  const BilanResolution& resolution, int& statut) {
  const TableLangue& textes = RemplitLangue(o.LangueEtude);
  // Interrupted while solving: the report and the histogram of the deals
  // solved so far, then what was done (exit 3).  No listing, no file.
  const bool partiel = resolution.Fin != FinPhase::Terminee;
  if (partiel)
    if (TamponControle* tampon = TamponSortie()) tampon->IgnoreInterruption();
  const int nbResolues = partiel ? resolution.DonnesFaites : o.Reglages.NbDonnes;
  const bool liste = o.Liste && !partiel;
  const Tea tea = PrepareHistogramme(resolution.CompteLevees, o.CouleurEtudiee, o.Reglages.Declarant, o.LangueEtude);
  const std::string titre = TitreHistogramme(tea, nbResolues, FormateDuree(resolution.Secondes), o.LangueEtude);
  const Figures figures = CalculeFigures(o, stock, resolution, tea);
  const ReglagesEtude& etude = o.Etude;
  int listees = -1;
  if (o.Json) {
    nlohmann::json j = JsonComposition(o, stock, composition);
    nlohmann::json levees = nlohmann::json::object();  // {} when no deal was solved
    for (int t = 0; t <= 13; ++t)
      if (resolution.CompteLevees[t] > 0) levees[std::to_string(t)] = resolution.CompteLevees[t];
    j["tricks"] = levees;
    j["contract"] = tea.Contrat;
    j["made_percent"] = PourcentageFait(tea, nbResolues);
    j["solving_seconds"] = resolution.Secondes;
    j["rejected"] = resolution.NbRejetees;
    j["rejected_memory_bound"] = resolution.NbHorsMemoire;
    j["rejected_invalid"] = resolution.NbInvalides;
    if (partiel) j["deals_solved"] = resolution.DonnesFaites;
    const int d = o.Reglages.Declarant;
    const ErreursRapport erreurs =
        CalculeErreursRapport(stock.NbEssais, stock.NbPassages[d], stock.NbPassages[Partenaire[d]],
                              o.Modele.JoueurContraint[Suivant[d]], o.Modele.JoueurContraint[Precedent[d]]);
    const auto valeur = [](const std::optional<double>& x) { return x ? nlohmann::json(*x) : nlohmann::json(nullptr); };
    j["standard_errors"] = {{"declarer", valeur(erreurs.Declarant)},
                            {"dummy_given_declarer", valeur(erreurs.MortSachantDeclarant)},
                            {"declarer_and_dummy", valeur(erreurs.Conjointe)}};
    j.update(JsonFigures(o, figures));
    // The lists of deals are written item by item, never held whole.
    std::vector<ListeJson> listes;
    if (o.Liste) listes.push_back(ListeDonnesJson(stock));
    if (liste) {
      listes.push_back({"declarer_tricks", static_cast<int64_t>(resolution.LeveesDeclarant.size()) - 1,
                        [&resolution](std::ostream& sortie, int64_t i, const std::string&) {
                          sortie << static_cast<int>(resolution.LeveesDeclarant[static_cast<size_t>(i) + 1]);
                        }});
      listes.push_back(ListeValeursJson("deal_results", stock.NbDonnes(), [&](int64_t i) {
        const int n = static_cast<int>(i) + 1;
        DemandeAnalyse demande;
        const TanalyseDonne analyse = AnalyseDeLEtude(stock.Donnes, resolution, n, etude, demande);
        nlohmann::json resultat = nlohmann::json::parse(LigneJson(stock.Donnes[n], demande, analyse));
        // From North's seat, as "deals_pbn" gives it.
        resultat["deal"] = DonneEnPbn(stock.Donnes[n], Nord);
        return resultat;
      }));
    }
    EcritJson(std::move(j), listes);
  } else {
    ImprimeRapport(o, stock, composition);
    for (const auto& ligne : LignesErreurs(stock, o.Reglages.Declarant, o.Modele.JoueurContraint, o.LangueEtude))
      std::cout << ligne << "\n";
    std::cout << "\n";
    ImprimeHistogramme(tea, 50);
    std::cout << "    " << Remplit(textes.LegendeHistogramme, {tea.Contrat}) << "\n\n " << titre << "\n";
    if (tea.Total > 0) std::cout << " " << LigneIntervalle(tea, tea.Total, o.LangueEtude) << "\n";
    if (resolution.NbRejetees > 0)
      std::cout << " " << textes.DonnesRejetees << " = " << resolution.NbRejetees << " "
                << Remplit(textes.CausesRejet,
                           {std::to_string(resolution.NbHorsMemoire), std::to_string(resolution.NbInvalides)})
                << "\n";
    ImprimeFigures(o, figures);
    if (liste) {
      std::cout << "\n";
      listees = ImprimeListe(stock, o.LangueEtude, [&](int d) {
        std::optional<TparDM> par;
        if (etude.Table && static_cast<size_t>(d) < resolution.Tables.size())
          par = ParDeLaDonne(resolution.Tables[d], etude.Donneur, etude.Vul);
        return SuiteLigneDonne(resolution.LeveesDeclarant[d], par, o.LangueEtude);
      });
    }
  }
  const std::string n = std::to_string(o.NbDonnes);
  if (partiel) {
    SortieReussie(statut, o.LangueEtude);
    if (statut == StatutEcriture) return;
    SignaleAnnulation(Remplit(textes.DonnesResolues, {std::to_string(resolution.DonnesFaites), n}), o.LangueEtude,
                      statut);
    return;
  }
  const std::string faites = Remplit(textes.DonnesResolues, {n, n});
  if (!SortieTerminee(o, faites, listees, statut)) return;
  if (!EcritFichierPbn(o, stock, &resolution.LeveesDeclarant, faites, statut,
                       resolution.Tables.empty() ? nullptr : &resolution.Tables))
    return;
  EcritFichier(
      o.LangueEtude, o.FichierCsv, textes.CsvNonEcrit, faites,
      [&](std::ostream& sortie) { EcritCsv(sortie, stock, resolution, etude); }, statut);
}

void EtudeUnProcessus(const OptionsEtude& o, int& statut) {
  StockDonnes stock;
  BilanComposition composition;
  if (!ComposeEchantillon(o, stock, composition, statut)) return;
  const TableLangue& textes = RemplitLangue(o.LangueEtude);
  const auto resolution = PhaseResolution(stock.Donnes, o.Etude, o.Reglages.NbThreads, OptionsSolveur{},
                                          ControleTerminal(textes.LibelleResolution));
  ImprimeEtude(o, stock, composition, resolution, statut);
}

}  // namespace tirvalde::cli
