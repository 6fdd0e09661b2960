#pragma once
// The rendering of accounts of advances and per diems in the month, for the assets
// load: the documents presented for an advance (PRESTACAO_ZIDUZE_ADIANT_DOC), the
// advance's accounts with their approval (PRESTACAO_ZIDUZE_ADIANTAMENTO) and the
// per-diem accounts, one record per request and situation (PRESTACAO_ZIDUZE_DIARIA).
#include "generation/escritores/parametros_diariaseadiantamentos.h"
#include "generation/framework/registroescritores.h"

const QList<PacketField>& LayoutPrestacaoAdiantDoc();
const QList<PacketField>& LayoutPrestacaoAdiantamento();
const QList<PacketField>& LayoutPrestacaoDiaria();

// The court's document type of an advance's document: 1 invoice ('NF'), 2 receipt
// ('RE'), 3 tax coupon ('CF'), 9 anything else.
int TipoDocumentoPrestacao(const QString& tipoDoc);

// The beneficiary of a per-diem account: the payroll number's digits zero-filled
// to 10, or the supplier's CPF punctuated when the number is blank or, with
// `cpfSemDigitos`, holds no digit (without it such a number leaves it empty).
QString BeneficiarioPrestacaoDiaria(const QString& matriculaFolha, const QString& cpf, bool cpfSemDigitos = true);

// (approved or, without it, requested days + not-approved days) x the day's value,
// as the text the "V" format reads; empty texts count as 0.
QString ValorPrestacaoDiaria(const QString& aprovada, const QString& solicitada, const QString& naoAprovada,
                             const QString& valorDiaria);

TEscritorTabela EscritorPrestacaoAdiantDoc(const TContextoRodada& rod, const TParametrosDiaria& parametros = {});
TEscritorTabela EscritorPrestacaoAdiantamento(const TContextoRodada& rod, const TParametrosDiaria& parametros = {});
TEscritorTabela EscritorPrestacaoDiaria(const TContextoRodada& rod, const TParametrosDiaria& parametros = {});

void RegistrarEscritoresPrestacao(TRegistroEscritores& registro, const TParametrosDiaria& parametros = {});
