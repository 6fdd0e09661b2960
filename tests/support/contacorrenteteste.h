#pragma once
// For the tests of the current account (header-only): a stand-in for its database
// reads, the journal line and the run context every case starts from, and the
// findings it raises as "code|kind|record|title|problem|hint".
#include "generation/escritores/contacorrente.h"
#include "generation/framework/formatacao.h"

#include <QStringList>

#include <functional>
#include <map>
#include <ostream>

#include <gtest/gtest.h>

namespace testecontacorrente {

struct TConsultasFalsas : IConsultasContaCorrente
{
    std::map<QString, QString> categorias; // "entidade|numero|ano"
    std::map<QString, QString> desdobros, receitas;
    std::map<QString, TAlteracaoOrcamentaria> r1, r2;
    std::map<QString, QString> bens;                       // "grupo|chapa"
    std::map<QString, QString> obras;                      // "numero|ano"
    std::map<QString, TContaBancariaLinha> contrapartidas; // "entidade|ndoc|C or D"
    std::map<QString, TOrgaoUnidade> orgaos;               // "K|entidade|pkemp" or "N|entidade|nempg|ano" (KA|, NA|)
    QStringList chamadas;

    template <typename T>
    std::optional<T> buscar(const std::map<QString, T>& m, const QString& k, const char* nome)
    {
        chamadas << QString::fromLatin1(nome) + QLatin1Char(':') + k;
        const auto it = m.find(k);
        if (it == m.end())
            return std::nullopt;
        return it->second;
    }
    std::optional<QString> CategoriaAnterior(const QString& e, const QString& n, const QString& a) override
    {
        return buscar(categorias, e + '|' + n + '|' + a, "categoria");
    }
    std::optional<QString> Desdobramento(const QString& e, const QString& k) override
    {
        return buscar(desdobros, e + '|' + k, "desdobro");
    }
    std::optional<QString> CodigoOrigemReceita(const QString& k) override { return buscar(receitas, k, "receita"); }
    std::optional<TAlteracaoOrcamentaria> AlteracaoR1(const QString& k) override { return buscar(r1, k, "r1"); }
    std::optional<TAlteracaoOrcamentaria> AlteracaoR2(const QString& k) override { return buscar(r2, k, "r2"); }
    std::optional<QString> SequenciaBemTce(const QString& g, const QString& c) override
    {
        return buscar(bens, g + '|' + c, "bem");
    }
    std::optional<QString> CodigoGeoObra(const QString& n, const QString& a) override
    {
        return buscar(obras, n + '|' + a, "obra");
    }
    std::optional<TContaBancariaLinha> ContrapartidaTransferencia(const QString& e, const QString& n, bool c) override
    {
        return buscar(contrapartidas, e + '|' + n + '|' + (c ? "C" : "D"), "contrapartida");
    }
    // The former location alone (TLocalEmpenho::Anterior) is asked as "KA|..." and "NA|...".
    static QString local(TLocalEmpenho l) { return l == TLocalEmpenho::Anterior ? "A|" : "|"; }
    std::optional<TOrgaoUnidade> OrgaoEmpenhoPorChave(const QString& e, const QString& k,
                                                      TLocalEmpenho l = TLocalEmpenho::TceSenaoAnterior) override
    {
        return buscar(orgaos, "K" + local(l) + e + '|' + k, "orgao");
    }
    std::optional<TOrgaoUnidade> OrgaoEmpenhoPorNumero(const QString& e, const QString& n, const QString& a,
                                                       TLocalEmpenho l = TLocalEmpenho::TceSenaoAnterior) override
    {
        return buscar(orgaos, "N" + local(l) + e + '|' + n + '|' + a, "orgao");
    }
};

// ---- The line every case starts from ---------------------------------------------

// Allocation code: organ 02, unit 001, function 04, subfunction 122, programme 0001,
// project/activity 20001, category 3.3.90.39.00 (sub-element at characters 36-37),
// source group 1 and code 500.
inline const QString CodigoDotacao = QStringLiteral("02.001.04.122.0001.20001.3.3.90.39.00.1.500.");
inline const QString Alocacao = QStringLiteral("02.001.04.122.0001.20001.3.3.90.39.00.1.500.0001500");
inline const QString Fonte = QStringLiteral("1|500|0001500");
inline const QString Banco = QStringLiteral("001|1234|123456-7|1");
inline const QString Pessoa = QStringLiteral("12.345.678/0001-95");
inline const QString Documento = QStringLiteral("000123/2026");
inline const QString Longa = QStringLiteral("1.1.1.2.50.0.1.00.00.00");
inline const QString Curta = QStringLiteral("1.1.1.2.50.01.00");
inline const QString Zerada = QStringLiteral("00.000.000/0000-00");
inline const QString CaudaZero = QStringLiteral("00.000.000/0000-00|00|000|000000/0000|000000/0000|00000000000/0000");

inline TLinhaContaCorrente linhaBase()
{
    TLinhaContaCorrente l;
    l.SEQUENCIA = "101";
    l.IE = "5";
    l.EMPRESA = l.ENT_CODIGO = "1";
    l.BALCO = l.ECTCE_CODIGO = "11111190100";
    l.DOT_CODIGORESUMIDO = CodigoDotacao;
    l.DESTREC_CODIGO = "1500";
    l.DRGRP_CODIGO = "1";
    l.DRESP_CODIGO = "500";
    l.NDOC = "123";
    l.ANO_DOC = "2026";
    l.BCO_CODIGO = "001";
    l.AGN_CODIGO = "1234";
    l.CCBCO_NUMERO = "123456";
    l.CCBCO_DIG = "7";
    l.CCBCO_TIPO = "1";
    l.CG_IDENTIFICACAO = "12345678000195";
    l.forn_tipo = "1";
    l.ORG_CODIGO = "02";
    l.UNOR_CODIGO = "01";
    l.COD_TCE = "1111111";
    l.FN_CODIGO = "04";
    l.SFN_CODIGO = "122";
    l.PRG_CODIGO = "0001";
    l.PPA_EXERCICIO = "2026";
    l.CTEC_CODIGO = "3";
    l.NDESP_CODIGO2 = "3";
    l.MDAP_CODIGO = "90";
    l.ELDE_CODIGO = "39";
    l.NDESP_CODIGO = "1";
    l.DESPESA_MDE_ASPS = "0";
    l.MES = "03";
    l.EXERC_COMPET = "2025";
    l.ESPRC_CODIGO = "11125001000000";
    l.ZOVEV_NIVELDETALHA = "M";
    l.MCC_VALORDEBITO = "100.00";
    l.MCC_VALORCREDITO = "0.00";
    l.registro = 7;
    return l;
}

inline TContextoContaCorrente contextoBase()
{
    TContextoContaCorrente c;
    c.Ano = "2026";
    c.Mes = "03";
    c.CkZeroADireitaNaUnidade = "N";
    c.CkZeroAEsquerdaNaContaBancaria = "N";
    c.CkNumeroBemMovelDiferenciado = "N";
    c.vsZOVEV_Contrato = "P";
    c.CnpjEntidade = "15.024.018/0001-09";
    c.LeiOrcamento = "1500";
    c.DtLeiOrcamento = "20/12/2025";
    c.LocalizarReceita = [](const QString& codigo) { return FormatarCodigoReceita(codigo); };
    return c;
}

struct Cenario
{
    TLinhaContaCorrente l = linhaBase();
    TContextoContaCorrente c = contextoBase();
    TConsultasFalsas q;
};

// Findings as "code|kind|record|title|problem|hint".
struct Achados
{
    QStringList lista;
    TSinkOcorrencia sink()
    {
        return [this](const QString& codigo, const QString& titulo, const QString& tipo, const QString& problema,
                      const QString& solucao, int registro) {
            lista << QStringList{codigo, tipo, QString::number(registro), titulo, problema, solucao}.join('|');
        };
    }
};

// The key a case's scenario builds with a year's parameters (`ajustar` changes the rest of the
// context, e.g. the year's fund-source table), with its findings.
inline QString MontarChave(const std::function<void(Cenario&)>& preparar, const TParametrosContaCorrente& parametros,
                           QStringList& achados, const std::function<void(TContextoContaCorrente&)>& ajustar = {})
{
    Cenario s;
    preparar(s);
    s.c.parametros = parametros;
    if (ajustar)
        ajustar(s.c);
    Achados a;
    TContaCorrente cc(s.c, s.q, a.sink());
    const QString chave = cc.Montar(s.l);
    achados = a.lista;
    return chave;
}

// A line whose key differs between a year's layout and 2026's: its name, how the case sets
// it up, and the keys typed from each layout's rules.
struct CasoAno2026
{
    const char* nome;
    std::function<void(Cenario&)> preparar;
    QString chaveAno;
    QString chave2026;
};

inline void PrintTo(const CasoAno2026& c, std::ostream* os)
{
    *os << c.nome;
}

// The case's key under the year's parameters, without a finding, and under 2026's.
inline void ConferirChavesAno2026(const CasoAno2026& c, const TParametrosContaCorrente& doAno,
                                  const TParametrosContaCorrente& de2026)
{
    QStringList achados;
    EXPECT_EQ(MontarChave(c.preparar, doAno, achados).toStdString(), c.chaveAno.toStdString());
    EXPECT_EQ(achados, QStringList());
    EXPECT_EQ(MontarChave(c.preparar, de2026, achados).toStdString(), c.chave2026.toStdString());
}

// A case's name in the instantiation: its line's.
inline std::string NomeDoCasoAno2026(const ::testing::TestParamInfo<CasoAno2026>& i)
{
    return i.param.nome;
}

} // namespace testecontacorrente

// A year's table `casos` of the lines whose key differs from 2026's, as the suite `suite` with
// the one case `caso`: each line under the year's value `valor`, without a finding, and under
// 2026's (Ano2026 declared where it is used), a case per line.
#define ORVEK_CHAVES_DO_ANO_E_DE_2026(suite, caso, valor, casos)                                                            \
    class suite : public ::testing::TestWithParam<::testecontacorrente::CasoAno2026>                                        \
    {};                                                                                                                     \
    TEST_P(suite, caso)                                                                                                     \
    {                                                                                                                       \
        ::testecontacorrente::ConferirChavesAno2026(GetParam(), valor().familias.contabil.contaCorrente,                    \
                                                    Ano2026().familias.contabil.contaCorrente);                             \
    }                                                                                                                       \
    INSTANTIATE_TEST_SUITE_P(Tags, suite, ::testing::ValuesIn(casos), ::testecontacorrente::NomeDoCasoAno2026)
