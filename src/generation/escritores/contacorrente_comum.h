#pragma once
// What the current account's files share: the separator of the parts, the findings a
// part may record, the small pieces of text every part takes and the composition of
// one line (Composicao), whose parts the files of the family define by tag group.
#include "generation/escritores/contacorrente.h"

#include <QString>

#include <initializer_list>

namespace contacorrente {

// The separator of the parts, and the tail of tag 46.
extern const QString Separador;
extern const QString CaudaTag46;

// The parts joined by the separator.
QString juntar(std::initializer_list<QString> partes);

// The findings of a line (contacorrente_composicao.cpp holds their texts).
enum class Ocorrencia {
    TipoFornecedor,
    ReceitaInvalida,
    ReceitaEmBranco,
    ReceitaVazia,
    ReceitaVaziaDividaTributaria,
    ReceitaVaziaDividaNaoTributaria,
    ReceitaVaziaBaixaTributaria,
    ReceitaVaziaBaixaNaoTributaria,
    ReceitaTag13,
    ReceitaTag14,
    ReceitaTag38,
    GeoObra,
    ObraInvalida,
    ObraNaoInformada,
    NumeroContratoZerado,
    TipoContratoZerado,
    CodigoTceEmBranco,
    NumeroAtoInvalido,
    TagSemFormatacao,
    Nenhuma
};

// A text without value (blank).
bool semValor(const QString& s);
// 1-based positions, as the layouts count them ("" out of range).
QString caracteres(const QString& s, int de, int ate);
QString caractere(const QString& s, int posicao);

// ---- The composition of one line ------------------------------------------------

class Composicao
{
public:
    Composicao(const TContextoContaCorrente& ctx, IConsultasContaCorrente& consultas, const TSinkOcorrencia& sinkOcorrencia,
               const TLinhaContaCorrente& linha)
        : c(ctx), q(consultas), sink(sinkOcorrencia), l(linha)
    {
    }

    QString executar();

    // Parts of the tag table.
    QString banco() { return m_banco; }
    QString pessoa() { return m_pessoa; }
    QString fonte() { return m_fonte; }
    QString alocacao() { return m_alocacao; }
    QString documento() { return m_documento; }
    QString ano() { return c.Ano; }
    QString mes() { return c.Mes; }
    QString orgao() { return l.ORG_CODIGO; }
    QString unidade() { return UnidadeTce(l.UNOR_CODIGO, c.CkZeroADireitaNaUnidade); }
    QString codTce() { return l.COD_TCE; }
    QString ndesp() { return l.NDESP_CODIGO; }
    QString ndesp2() { return l.NDESP_CODIGO2; }
    QString ctec() { return l.CTEC_CODIGO; }
    QString mdap() { return l.MDAP_CODIGO; }
    QString elde() { return l.ELDE_CODIGO; }
    QString funcao() { return l.FN_CODIGO; }
    QString subfuncao() { return l.SFN_CODIGO; }
    QString programa() { return l.PRG_CODIGO; }
    QString ppaExercicio() { return l.PPA_EXERCICIO; }
    QString mdeAsps() { return l.DESPESA_MDE_ASPS; }
    QString tipoMov() { return l.TIPO_MOV; }
    QString anoDoc() { return l.ANO_DOC; }
    QString ndocTipo() { return l.NDOC_TIPO; }
    QString codDividaFundada() { return l.CODDIVIDA_FUNDADA; }
    QString pgtoDocumento() { return l.PGTODOC_NUMDOCUMENTO; }
    QString pgtoTipoDocumento() { return l.PGTODOC_TIPODOCUMENTO; }
    QString pgtoNumero() { return l.PGTO_NUMERO; }
    QString zeroZero() { return QStringLiteral("00"); }
    QString vazio() { return QString(); }
    QString cauda46() { return CaudaTag46; }
    QString bimestre() { return BimestreDoMes(l.MES); }
    QString receitaCurta() { return ReceitaCurta(m_receitaBase); }
    QString receitaLonga() { return ReceitaLonga(m_receitaBase); }
    QString mesExercCompet() { return l.MES + QStringLiteral("/") + l.EXERC_COMPET; }
    QString exercCompetOu2016() { return semValor(l.EXERC_COMPET) ? QStringLiteral("2016") : l.EXERC_COMPET; }
    QString modalidadeBaixaOu4()
    {
        return semValor(l.MODALIDADE_BAIXA_DIVIDA_ATIVA) ? QStringLiteral("4") : l.MODALIDADE_BAIXA_DIVIDA_ATIVA;
    }
    QString recebedorOuCodTce() { return semValor(l.ORGAORECEBEDOR) ? l.COD_TCE : l.ORGAORECEBEDOR; }
    QString flagDivida()
    {
        return (l.ELDE_CODIGO == QLatin1String("71") || l.DIVIDACONSOLIDADA == QLatin1String("S")) ? QStringLiteral("0")
                                                                                                   : QStringLiteral("1");
    }
    QString orgaoContrapartida(); // G1
    QString tipoAlteracao10();    // G2
    QString tipoAlteracao83();
    QString atoAlteracao3040();
    QString atoAlteracao70();
    QString numeroContrato(); // G3
    QString aditivoContrato();
    QString tipoContrato() { return semValor(l.CONT_TIPO) ? QStringLiteral("00") : l.CONT_TIPO; }
    QString convenio();  // G4
    QString bemImovel(); // G5
    QString bemMovel();
    QString obra();                   // G6
    QString pessoaMovimento();        // G7
    QString movimentoBancarioLongo(); // G8
    QString movimentoBancarioCurto();
    QString orgaoUnidadeEmpenho48();
    QString receitaTag44();
    QString ato();

    void verificarContrato(const QString& resultado);

private:
    void registrar(Ocorrencia o, const QStringList& valores);
    QString entidade() const { return semValor(l.ENT_CODIGO) ? l.EMPRESA : l.ENT_CODIGO; }
    void montarAlocacao(int tag);
    void montarReceitaBase();
    void verificarReceita(Ocorrencia o, int tag);
    QString pessoaOuCnpjEntidade();
    // Organ and unit of the commitment in `organ|unit` form; NDOC digits per caller.
    QString orgaoUnidadeDoEmpenho(const QString& numeroEmpenho);
    QString atoAlteracao(bool tag70);
    // The kind of the alteration of the line's balance (DESALD) by the tag's mapping of the
    // year (`padrao` where the year names none); "0" without an alteration.
    QString tipoAlteracaoDoSaldo(int tag, TMapeamentoTipoAlteracao padrao);

    const TContextoContaCorrente& c;
    IConsultasContaCorrente& q;
    const TSinkOcorrencia& sink;
    const TLinhaContaCorrente& l;

    int m_tag = 0;
    QString m_destino, m_alocacao, m_fonte, m_documento, m_banco, m_pessoa, m_receitaBase;
};

} // namespace contacorrente
