// The views of the results window beside the histogram, for a study that
// solved more than its own contract: every contract of the declaring side
// (with the histogram of the strain clicked), par over the sample, two
// contracts compared, and the opening leads.  Each view shows figures the
// core draws from the sample's per-deal results (results/BilanEtude.h); the
// results window fills them once a study ends and switches between them.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "model/Langue.h"
#include "model/Marque.h"
#include "results/BilanEtude.h"
#include "results/Histogramme.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace tirvalde {

class TPaintBox;

// Strains (C D H S NT) x the study's declarer and partner: mean tricks and
// the percentage making each level 1..7; clicking a row shows the histogram
// of that strain and declarer, green where its game makes.
class VueContrats : public QWidget {
  Q_OBJECT

 public:
  explicit VueContrats(QWidget* parent = nullptr);

  void Remplit(const BilanContrats& bilan, int denomination, int declarant, Langue langue);
  void FaitLangue(Langue langue);
  // Shows the histogram of one strain and declarer (a row of the table).
  void ChoisitContrat(int denomination, int declarant);
  // The strain and declarer whose histogram is shown.
  std::pair<int, int> ContratChoisi() const { return {Denomination_, Declarant_}; }
  const std::optional<Tea>& Histogramme() const { return Tea_; }

 private:
  void DessineHistogramme(QPainter& peintre);
  void Ecrit();

  BilanContrats Bilan_;
  int DeclarantEtude_ = Sud;
  int Denomination_ = SansAtout, Declarant_ = Sud;
  Langue Langue_ = Langue::Francais;
  std::optional<Tea> Tea_;
  QLabel* Titre_ = nullptr;
  QTableWidget* Table_ = nullptr;
  QLabel* Aide_ = nullptr;
  TPaintBox* Boite_ = nullptr;
  QLabel* TitreHisto_ = nullptr;
};

// Par over the sample for the dealer and vulnerability picked: the mean par
// score, how often each side owns the par contract, and the distribution of
// the par score.
class VuePar : public QWidget {
  Q_OBJECT

 public:
  explicit VuePar(QWidget* parent = nullptr);

  // `tables` outlives the view's use of it (until the next Remplit).
  void Remplit(const std::vector<TableDonne>* tables, int donneur, Vulnerabilite vul, Langue langue);
  void FaitLangue(Langue langue);
  void Choisit(int donneur, Vulnerabilite vul);
  const BilanPar& Bilan() const { return Bilan_; }

 signals:
  // The dealer or the vulnerability was changed by the user.
  void parChoisi(int donneur, tirvalde::Vulnerabilite vul);

 private:
  void Calcule();
  void Ecrit();

  const std::vector<TableDonne>* Tables_ = nullptr;
  BilanPar Bilan_;
  Langue Langue_ = Langue::Francais;
  bool Remplissage_ = false;
  QLabel* TeteDonneur_ = nullptr;
  QLabel* TeteVul_ = nullptr;
  QComboBox* Donneur_ = nullptr;  // entries North, East, South, West
  QComboBox* Vul_ = nullptr;
  QLabel* Moyenne_ = nullptr;
  QLabel* CampNS_ = nullptr;
  QLabel* CampEO_ = nullptr;
  QLabel* Passees_ = nullptr;
  QTableWidget* Scores_ = nullptr;
};

// Two contracts A and B with a vulnerability: on what share of the deals A
// scores more, the same, less; the mean IMPs of playing A instead of B; the
// matchpoint share of A.
class VueComparaison : public QWidget {
  Q_OBJECT

 public:
  explicit VueComparaison(QWidget* parent = nullptr);

  void Remplit(const std::vector<TableDonne>* tables, const TcontratEtude& a, const TcontratEtude& b, Vulnerabilite vul,
               Langue langue);
  void FaitLangue(Langue langue);
  void Choisit(const TcontratEtude& a, const TcontratEtude& b, Vulnerabilite vul);
  TcontratEtude ContratA() const;
  TcontratEtude ContratB() const;
  const BilanComparaison& Bilan() const { return Bilan_; }

 private:
  struct Choix {
    QLabel* Tete = nullptr;
    QComboBox *Niveau = nullptr, *Denomination = nullptr, *Declarant = nullptr;
  };
  Choix CreeChoix(const QString& suffixe);
  TcontratEtude LitChoix(const Choix& c) const;
  void Calcule();
  void Ecrit();

  const std::vector<TableDonne>* Tables_ = nullptr;
  BilanComparaison Bilan_;
  Langue Langue_ = Langue::Francais;
  bool Remplissage_ = false;
  Choix A_, B_;
  QLabel* TeteVul_ = nullptr;
  QComboBox* Vul_ = nullptr;
  QLabel *AMieux_ = nullptr, *Egal_ = nullptr, *AMoins_ = nullptr, *Imps_ = nullptr, *MatchPoints_ = nullptr;
  QLabel* Remarque_ = nullptr;
};

// The opening leads against the study's contract: by suit, by the suit's
// length rank, by the card's place in its suit, and how often some lead
// beats the contract.
class VueEntames : public QWidget {
  Q_OBJECT

 public:
  explicit VueEntames(QWidget* parent = nullptr);

  void Remplit(const BilanEntames& bilan, const TcontratEtude& contrat, Langue langue);
  void FaitLangue(Langue langue);

 private:
  void Ecrit();

  BilanEntames Bilan_;
  TcontratEtude Contrat_;
  Langue Langue_ = Langue::Francais;
  QLabel* Titre_ = nullptr;
  QTableWidget* Table_ = nullptr;
  QLabel* Battable_ = nullptr;
};

// "3NT", "4H" in the language's strain letters ("3SA", "4C").
QString TexteNiveauDenomination(int niveau, int denomination, Langue langue);
// A number with `decimales` digits after the language's separator.
QString TexteNombre(double x, int decimales, Langue langue);

}  // namespace tirvalde
