// The month's commitments (EMPENHO) with their contract and bid, the annulments of
// commitments, and the commitments of public works with the works' codes.
#include "generation/escritores/empenho.h"

#include "generation/escritores/cadastrolido.h"
#include "generation/escritores/comum.h"
#include "generation/escritores/empenho_comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/consultaunica.h"
#include "generation/framework/contratos.h"
#include "generation/framework/fonterecurso.h"
#include "generation/framework/formatacao.h"

#include <QSet>

#include <memory>
#include <optional>

using namespace empenho;

namespace {

// The direct-purchase grounds that need no bid on the commitment (DES35).
const QSet<QString> FundamentosSemLicitacao = {QStringLiteral("2"),  QStringLiteral("3"),  QStringLiteral("4"),
                                               QStringLiteral("49"), QStringLiteral("50"), QStringLiteral("59")};

// A commitment's contract and bid, read once for the file and joined to its rows in
// memory: CONTRATOS keeps no index on its code (DESPES.CONTRATO) and CADLICITACAO none
// on the commitment's bid number (NLICITACAO) that every database has, and the outer
// joins on them read both tables whole once per commitment. The file's query gives the
// keys (CONT_NUMERO, CONTRATO_DB, NUMLIC_EMPENHO) and the bid columns of a commitment
// without a bid (colunasLicitacaoEmpenho without its alias); the contract's columns come
// after the query's own, as the join gave them (NULL without a contract), and a bid's
// court modality and number replace the others as the join's COALESCE did. Of the
// contracts of one code, and of the bids of one number, the first by its key counts.
class TContratoELicitacaoDosEmpenhos
{
public:
    void Carregar(TServicosEscrita& m, bool numeracaoManual)
    {
        m_numeracaoManual = numeracaoManual;
        CarregarContratosPorCodigo(m, m_contratos, true);
        m_licitacoes.Carregar(m.Base(),
                              QStringLiteral("SELECT I.NLICITACAO, I.DB, G.ESPECIETCE, G.ESPECIETCE_NRO FROM CADLICITACAO I "
                                             "INNER JOIN CADLIC G ON G.NUMLIC = I.NUMLIC AND G.DB = I.DB "
                                             "WHERE I.NLICITACAO IS NOT NULL")
                                  + m.Rodada().FiltraDB(QStringLiteral("I")) + QStringLiteral(" ORDER BY I.NUMLIC"),
                              {}, 2);
    }

    // The next opening of the file's query completed with those of `lidos`. The rows read without
    // the joins to the agreements and the works (`convenios`, `obras`: null where the query joined
    // them) find them here: the agreement of the commitment's code (CONVENIO_EMPENHO) and the type
    // of its work (CODOBRA, its own TIPOENG_EMPENHO), as those joins gave them.
    static void Completar(TServicosEscrita& m, std::shared_ptr<const TContratoELicitacaoDosEmpenhos> lidos,
                          std::shared_ptr<const TConveniosPorCodigo> convenios = nullptr,
                          std::shared_ptr<const TConsultaUnica> obras = nullptr,
                          std::shared_ptr<const QHash<QString, QVariant>> cnpjs = nullptr)
    {
        QStringList novas = {QStringLiteral("CONTRATO_XML"), QStringLiteral("CONT_ANO"), QStringLiteral("CONT_TIPO"),
                             QStringLiteral("ADITIVO_CT_CODIGO"), QStringLiteral("ADITIVO_CT_ANO")};
        if (convenios)
            novas += QStringList{QStringLiteral("CONV_NUMERO"), QStringLiteral("ANOCONVENIO")}
                     + ColunasChaveAditivoConvenio().split(QStringLiteral(", "));
        if (obras)
            novas += QStringLiteral("EMP_TIPOSERVICOENGENHARIA");
        if (cnpjs)
            novas += QStringLiteral("CG_IDENTIFICACAO");
        m.CompletarConsultaGeral([lidos, convenios, obras, cnpjs, novas](std::unique_ptr<ICursorConsulta> cursor) {
            return devolvendoAMemoria(CursorCompletado(
                std::move(cursor), novas, [lidos, convenios, obras, cnpjs](const QStringList& colunas, QList<QVariant>& linha) {
                    return lidos->completar(colunas, linha, convenios.get(), obras.get(), cnpjs.get());
                }));
        });
    }

private:
    // False for a commitment whose supplier `cnpjs` does not hold (the inner join's row left out).
    bool completar(const QStringList& colunas, QList<QVariant>& linha, const TConveniosPorCodigo* convenios,
                   const TConsultaUnica* obras, const QHash<QString, QVariant>* cnpjs) const
    {
        if (m_colunaContrato < 0 || m_colunas != colunas) {
            m_colunas = colunas;
            m_colunaContrato = colunaDaConsulta(colunas, QStringLiteral("CONT_NUMERO"));
            m_colunaDb = colunaDaConsulta(colunas, QStringLiteral("CONTRATO_DB"));
            m_colunaLicitacao = colunaDaConsulta(colunas, QStringLiteral("NUMLIC_EMPENHO"));
            m_colunaNumero1 = colunaDaConsulta(colunas, QStringLiteral("PLIC_NUMERO1"));
            m_colunaNumero2 = colunaDaConsulta(colunas, QStringLiteral("PLIC_NUMERO2"));
            m_colunaModalidade = colunaDaConsulta(colunas, QStringLiteral("MLIC_CODIGO"));
            m_colunaNovos = colunaDaConsulta(colunas, QStringLiteral("CONTRATO_XML"));
            if (convenios) {
                m_colunaConvenio = colunaDaConsulta(colunas, QStringLiteral("CONVENIO_EMPENHO"));
                m_colunaConvenioNovo = colunaDaConsulta(colunas, QStringLiteral("CONV_NUMERO"));
            }
            if (obras) {
                m_colunaObra = colunaDaConsulta(colunas, QStringLiteral("CODOBRA"));
                m_colunaTipoEmpenho = colunaDaConsulta(colunas, QStringLiteral("TIPOENG_EMPENHO"));
                m_colunaTipoNovo = colunaDaConsulta(colunas, QStringLiteral("EMP_TIPOSERVICOENGENHARIA"));
            }
            if (cnpjs) {
                m_colunaCredor = colunaDaConsulta(colunas, QStringLiteral("CODIF_EMPENHO"));
                m_colunaCnpjNovo = colunaDaConsulta(colunas, QStringLiteral("CG_IDENTIFICACAO"));
            }
        }
        const QVariant db = linha.at(m_colunaDb);
        // The supplier's tax number (C.INSMF AS CG_IDENTIFICACAO); a commitment without one of its
        // code in its partition (a NULL code has none) is not the inner join's.
        if (cnpjs) {
            const auto it = cnpjs->constFind(ChaveDeJuncao(linha.at(m_colunaCredor), db));
            if (it == cnpjs->cend())
                return false;
            linha[m_colunaCnpjNovo] = *it;
        }
        const qsizetype novas = m_colunaNovos;
        if (const QList<QVariant>* ct = m_contratos.Linha({linha.at(m_colunaContrato), db})) {
            linha[novas] = ct->value(ContratoNumeroXml);
            linha[novas + 1] = ct->value(ContratoAno);
            linha[novas + 2] = ct->value(ContratoTipo);
            linha[novas + 3] = ct->value(ContratoCodigo);
            linha[novas + 4] = ct->value(ContratoAno);
        }
        if (const QList<QVariant>* lic = m_licitacoes.Linha({linha.at(m_colunaLicitacao), db})) {
            if (!lic->value(2).isNull())
                linha[m_colunaModalidade] = lic->value(2);
            // The court number only where the commitment has a process (its second
            // part is never NULL then).
            if (m_numeracaoManual && !linha.at(m_colunaNumero2).isNull() && !lic->value(3).isNull())
                linha[m_colunaNumero1] = lic->value(3);
        }
        // NUMCONV AS CONV_NUMERO, ANO AS ANOCONVENIO and the amendment's key (CONVENIO, ANO, DTVENC).
        if (convenios)
            if (const QList<QVariant>* cv = convenios->DoCodigo(linha.at(m_colunaConvenio), db)) {
                const qsizetype c = m_colunaConvenioNovo;
                linha[c] = cv->at(0);
                linha[c + 1] = cv->at(1);
                linha[c + 2] = cv->at(2);
                linha[c + 3] = cv->at(1);
                linha[c + 4] = cv->at(3);
            }
        if (obras)
            linha[m_colunaTipoNovo] = tipoEngenhariaDaObra(*obras, linha.at(m_colunaObra), db, linha.at(m_colunaTipoEmpenho));
        return true;
    }

    bool m_numeracaoManual = false;
    TConsultaUnica m_contratos, m_licitacoes;
    mutable QStringList m_colunas;
    mutable int m_colunaContrato = -1, m_colunaDb = -1, m_colunaLicitacao = -1, m_colunaNumero1 = -1, m_colunaNumero2 = -1,
                m_colunaModalidade = -1, m_colunaNovos = -1, m_colunaConvenio = -1, m_colunaConvenioNovo = -1,
                m_colunaObra = -1, m_colunaTipoEmpenho = -1, m_colunaTipoNovo = -1, m_colunaCredor = -1,
                m_colunaCnpjNovo = -1;
};

} // namespace

// ---- EMPENHO ------------------------------------------------------------------------

namespace {

// Each supplier's tax number (INSMF) by its code and partition (ChaveDeJuncao), from the
// partition's suppliers read for the file; null where a code of the partition has two rows (the
// inner join gives a commitment once for each, which the query's DISTINCT and order then choose
// among).
std::shared_ptr<const QHash<QString, QVariant>> cnpjsPorCodigo(TServicosEscrita& m)
{
    auto cnpjs = std::make_shared<QHash<QString, QVariant>>();
    for (const QList<QVariant>& l : lerFornecedores(m)) {
        const QString k = ChaveDeJuncao(l.at(0), l.at(2));
        if (k.isEmpty())
            continue;
        if (cnpjs->contains(k))
            return nullptr;
        cnpjs->insert(k, l.at(1));
    }
    return cnpjs;
}

// The commitments' ORDER BY.
const QStringList& ordem()
{
    static const QStringList colunas
        = {QStringLiteral("EMP_NUMERO"), QStringLiteral("EMP_DATA"),   QStringLiteral("EMP_TIPO"),
           QStringLiteral("EMP_VALOR"),  QStringLiteral("ORG_CODIGO"), QStringLiteral("UNOR_CODIGO")};
    return colunas;
}

} // namespace

TEscritorTabela EscritorEmpenho(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("EMPENHO");
    const TFonteRecurso fonte = modulo.Politica().fonteRecurso;
    e.campos = comFonteDoAno(parametros.layoutEmpenho.isEmpty() ? LayoutEmpenho2026() : parametros.layoutEmpenho, fonte, {});
    const bool mdeAsps = temCampo(e.campos, QStringLiteral("EMP_MDE_ASPS"));
    auto aditivos = std::make_shared<TAditivosVigentes>();
    auto contratoELicitacao = std::make_shared<TContratoELicitacaoDosEmpenhos>();
    definirConsulta(
        e,
        [mdeAsps, fonte, aditivos, contratoELicitacao](const TContextoRodada& rod, const TContextoArquivo& arq,
                                                       TServicosEscrita& m, QVariantList& p) -> QString {
            aditivos->CarregarContratos(m);
            aditivos->CarregarConvenios(m);
            bool numeracaoManual = false;
            const QString licitacao = colunasLicitacaoEmpenho(m, QStringLiteral("A"), QString(), &numeracaoManual);
            const int ano = anoDoExercicio(m);
            // The file's query with its joins to the agreements and the works (`juntas`), or without
            // them, each commitment's code and its own engineering type in their place (its work's
            // number, CODOBRA, is a column either way), its values bound in `q` in the order the text
            // holds them.
            const auto consulta = [&](bool juntarConvenios, bool juntarObras, bool juntarCredor, QVariantList& q) -> QString {
                QString valor = QStringLiteral("A.VADEM");
                QString sql
                    = QStringLiteral(
                          "SELECT DISTINCT B.EMPRESA, B.ORGAO AS ORG_CODIGO, B.UNIDADE AS UNOR_CODIGO, A.NEMPG AS EMP_NUMERO, "
                          "EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO, B.FUNCAO AS FN_CODIGO, B.SUBFUNCAO AS SFN_CODIGO, "
                          "B.PROGRAMA AS PRG_CODIGO, ")
                      // The project/activity by the run's option, or the number the product keeps for the court.
                      + (rod.Politica().projetoAtividadePelaOpcao
                             ? SqlProjetoAtividadePelaOpcao(QStringLiteral("TRIM(B.PROJATIV)"),
                                                            SimNao(rod.zeroADireitaNoProjetoAtividade))
                             : QStringLiteral("COALESCE(PRJ.PROJATIV_TCE, SUBSTRING(B.PROJATIV FROM 1 FOR 1) || '0' || "
                                              "SUBSTRING(B.PROJATIV FROM 2 FOR 3))"))
                      + QStringLiteral(" AS PRAT_NUMERO, A.CATEGORIA AS CTEC_CODIGO, A.GRUPO AS NDESP_CODIGO, "
                                       "A.MODALIDADE AS MDAP_CODIGO, A.ELEMENTO AS ELDE_CODIGO, A.DESDOBRO AS SELDE_CODIGO, "
                                       "B.FONGRUPO AS DRGRP_CODIGO, ")
                      + fonterecurso::SqlEspecificacao(fonte, QStringLiteral("B.FONCODIGO"))
                      + QStringLiteral(" AS DRESP_CODIGO, ") + fonterecurso::SqlDestinacao(fonte, QStringLiteral("B.FONRO"))
                      + QStringLiteral(" AS DESTREC_CODIGO, A.DATAE AS EMP_DATA, "
                                       "CASE A.TPEM WHEN 'ES' THEN '1' WHEN 'GL' THEN '2' ELSE '3' END AS EMP_TIPO, ");
                if (rod.tratarEmpenhoGlobal) {
                    // Every event of the month with the same number and type, in the row's own
                    // entity and in the year of each event's own date.
                    valor = QStringLiteral("(SELECT SUM(X.VADEM) FROM DESPES X INNER JOIN DESDIS Y ON Y.FICHA = X.FICHA + 0 "
                                           "AND Y.DB = X.DB WHERE X.NEMPG = A.NEMPG AND X.TPEM = A.TPEM AND "
                                           "Y.EMPRESA = B.EMPRESA AND Y.EXTRA = 'N' AND ")
                            + mesDoExercicio(rod, QStringLiteral("X.DATAE"), q) + rod.FiltraDB(QStringLiteral("X"))
                            + QLatin1Char(')');
                }
                sql += valor
                       + QStringLiteral(
                           " AS EMP_VALOR, SUBSTRING(A.PRODU FROM 1 FOR 255) AS EMP_DESCRICAO, "
                           "CASE WHEN SUBSTRING(A.CATEC FROM 1 FOR 3) = '3.1' OR SUBSTRING(A.LICIT FROM 1 FOR 1) = '' OR "
                           "A.LICIT IS NULL OR A.LICIT STARTING WITH 'DISPENSA' OR A.LICIT STARTING WITH 'INEX' OR "
                           "A.ELEMENTO = '11' THEN 'S' ELSE 'N' END AS EMP_COMPRADIRETAPROCESSO, "
                           "COALESCE(A.TIPO_FUNDMT, CASE WHEN A.CATEC STARTING WITH '3.1' THEN '2' "
                           "WHEN SUBSTRING(A.LICIT FROM 1 FOR 1) = '' THEN '2' WHEN A.LICIT IS NULL OR A.LICIT CONTAINING '24' "
                           "THEN '3' WHEN A.LICIT STARTING WITH 'DISPENSA' THEN '2' WHEN A.LICIT STARTING WITH 'INEX' THEN '2' "
                           "WHEN A.ELEMENTO = '11' THEN '2' WHEN A.LICIT STARTING WITH 'OUTRO NÃO APLICAVEL' THEN '2' ELSE '1' END) "
                           "AS EMP_FUNDAMENTOCOMPRADIRETA, ")
                       + (juntarCredor ? QStringLiteral("C.INSMF AS CG_IDENTIFICACAO, ")
                                       : QStringLiteral("A.CODIF AS CODIF_EMPENHO, "))
                       + licitacao
                       + QStringLiteral(", CASE WHEN TRIM(A.CONTRATO) = '' THEN '3' WHEN A.CONTRATO IS NOT NULL "
                                        "THEN '1' ELSE '3' END AS EMP_INSTRUMENTOCONTRATO, "
                                        "A.CONTRATO AS CONT_NUMERO, A.DB AS CONTRATO_DB, A.NUMLIC AS NUMLIC_EMPENHO, ");
                sql += juntarConvenios
                           ? QStringLiteral("CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, ") + SqlChaveAditivoConvenio()
                           : QStringLiteral("A.CONVENIO AS CONVENIO_EMPENHO, ");
                sql += juntarObras
                           ? QStringLiteral("COALESCE(F.ZOVEV_TIPOENG, A.ZOVEV_TIPOENG, '0') AS EMP_TIPOSERVICOENGENHARIA, ")
                           : QStringLiteral("A.ZOVEV_TIPOENG AS TIPOENG_EMPENHO, ");
                sql += QStringLiteral(
                    "A.TIPO_DESPESA_RPPS, A.ASSIST_TIPO, A.CONC_NUMERO, A.CONC_TIPO, A.CODOBRA, B.FONINDUSO ");
                if (mdeAsps)
                    sql += QStringLiteral(", ") + SqlMdeAsps(QStringLiteral("B"), true) + QLatin1Char(' ');
                sql += QStringLiteral("FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA + 0 AND B.DB = A.DB");
                if (juntarCredor)
                    sql += QStringLiteral(" INNER JOIN DESFOR C ON C.CODIF = A.CODIF AND C.DB = A.DB");
                // The agreements' and the works' codes of the month's commitments alone, the rows the
                // query reads (each join read the year's commitments again for them). The joins' values
                // are bound in the order the text holds them.
                if (juntarConvenios)
                    sql += juntarConvenio(rod, QStringLiteral("A"), QStringLiteral("CV"), q, ano);
                sql += juntarObras ? juntarObra(rod, QStringLiteral("A"), QStringLiteral("F"), ano, &q) : QStringLiteral(" ");
                // A project/activity code registered twice in the partition is one project, its
                // first row: a join to both sent each of its commitments twice. The register is
                // read once, with the codes of the partition's budget lines: as an outer join to
                // its first rows it was read and sorted again for each commitment.
                sql += juntarPrimeiroDoCadastro(rod, QStringLiteral("TABPROJATIV"), QStringLiteral("P0"),
                                                QStringLiteral("PROJATIV"), QStringLiteral("PROJATIV_TCE"),
                                                QStringLiteral("B0"), QStringLiteral("PROJATIV"), QStringLiteral("PRJ"),
                                                QStringLiteral("B.PROJATIV"), QStringLiteral("B.DB"), QStringLiteral("DESDIS"))
                           .trimmed()
                       + QStringLiteral(" WHERE B.EXTRA = 'N' AND A.TPEM NOT IN ('RD', 'AN') AND ");
                sql += mesDoExercicio(rod, QStringLiteral("A.DATAE"), q) + QStringLiteral(" AND A.VADEM > 0")
                       + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY ") + ordem().join(QStringLiteral(", "));
                return sql;
            };
            const QString sql = consulta(true, true, true, p);
            contratoELicitacao->Carregar(m, numeracaoManual);
            // The DISTINCT sorts the month's rows by all their forty-odd columns before the ORDER BY
            // sorts them again: the most of the file's read. Read without it, rows of which no two
            // neighbours tie on the order can hold no duplicate and have one order only, so they are
            // the file's rows as they stand; where two may tie (a code two suppliers or agreements
            // share, a commitment the joins give twice), the query runs as written, its DISTINCT
            // choosing the rows and the order of the tied ones as it always did. So read, each row is
            // one commitment's, and finds its work (its number's first registered row) in memory, and
            // its agreement where no code of the partition has two (TConveniosPorCodigo): the joins
            // read the register and the month's commitments again for their codes, two and three
            // times.
            auto convenios = std::make_shared<TConveniosPorCodigo>();
            const bool conveniosEmMemoria = convenios->Ler(m);
            std::shared_ptr<const QHash<QString, QVariant>> cnpjs = cnpjsPorCodigo(m);
            QVariantList pSemAgrupar;
            const QString semAgrupar = consulta(!conveniosEmMemoria, false, !cnpjs, pSemAgrupar);
            if (lerSemAgruparOndeNaoEmpatam(m, QStringLiteral("SELECT ") + semAgrupar.mid(int(qstrlen("SELECT DISTINCT "))),
                                            pSemAgrupar, ordem()))
                TContratoELicitacaoDosEmpenhos::Completar(m, contratoELicitacao,
                                                          conveniosEmMemoria ? std::move(convenios) : nullptr, lerObras(m),
                                                          std::move(cnpjs));
            else
                TContratoELicitacaoDosEmpenhos::Completar(m, contratoELicitacao);
            return sql;
        });
    e.mapear = [des35 = parametros.achadoDes35, valorExigido = parametros.achadoValorEmpenho,
                espacoNaDica = parametros.dicaAssistenciaComEspaco,
                semLicitacaoNaCompraDireta = parametros.semLicitacaoNaCompraDireta,
                ultimoComProcesso = parametros.ultimoFundamentoComProcesso, fonte,
                aditivos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int linha = m.Geral().RecNo();
        const QString numero = texto(m, "EMP_NUMERO");
        arq.contNumero.clear();
        arq.contNumAdit.clear();
        // 1-3: supplier's document, agreement and contract numbers
        arq.cpfCnpj = FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO"));
        arq.convNumAditivo = FormatarNumeroConvenio(m, aditivos->Convenio(m), false);
        if (texto(m, "EMP_INSTRUMENTOCONTRATO") == QLatin1String("1"))
            FormatarNumeroContrato(m, aditivos->Contrato(m), true);
        // 4: checks
        const QString descricao = texto(m, "EMP_DESCRICAO");
        const QString fundamento = texto(m, "EMP_FUNDAMENTOCOMPRADIRETA");
        const QString funcao = ZerosAEsquerda(texto(m, "FN_CODIGO").trimmed(), 2);
        const QString assistencia = RemoveEspacos(texto(m, "ASSIST_TIPO")).isEmpty() ? QString() : texto(m, "ASSIST_TIPO");
        const QString valor = texto(m, "EMP_VALOR");
        if (EmBranco(descricao))
            RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("EMPENHO.00001"),
                            QStringLiteral("Histórico do Empenho não Informado (Empenho: ") + numero + QLatin1Char(')'),
                            linha);
        if (EmBranco(fundamento) || fundamento.trimmed() == QLatin1String("0"))
            RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("EMPENHO.00002"),
                            QStringLiteral("Tipo do Fundamento de Compra Direta \"") + fundamento
                                + QStringLiteral("\" do Empenho não Informado ou esta inválida. (Empenho: ") + numero
                                + QLatin1Char(')'),
                            linha);
        const QString assistenciaTeste = assistencia.trimmed();
        if (funcao == QLatin1String("08") && assistenciaTeste != QLatin1String("1") && assistenciaTeste != QLatin1String("2")
            && assistenciaTeste != QLatin1String("3"))
            RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("EMPENHO.00003"),
                            QStringLiteral("Tipo de Assistência Social \"") + assistencia
                                + QStringLiteral("\" do Empenho não Informado ou esta inválida. (Empenho: ") + numero
                                + QLatin1Char(')'),
                            linha, espacoNaDica ? QStringLiteral(" ") : QString());
        const std::optional<Decimal> valorDecimal = decimal(valor);
        if (!des35 && valorExigido && (EmBranco(valor) || (valorDecimal && valorDecimal->isZero())))
            RegistrarAchadoDeTitulo(m, AchadosEmpenho(), QStringLiteral("EMPENHO.00004"), TituloValorEmpenho,
                                    QStringLiteral("Valor do Empenho não Informado (Empenho: ") + numero + QLatin1Char(')'),
                                    linha);
        // 5: social-assistance beneficiary, only for function 08
        const QString beneficiario = funcao == QLatin1String("08") ? assistencia : QString();
        // 6: direct-purchase process flag for the grounds that call for one
        const QString f = RemoveEspacos(fundamento);
        bool okF = false;
        const int nf = f.toInt(&okF);
        const bool pedeProcesso = okF && QString::number(nf) == f
                                  && ((nf >= 3 && nf <= 23) || nf == 30 || nf == 31 || (nf >= 40 && nf <= ultimoComProcesso));
        const QString processo = pedeProcesso ? S(texto(m, "EMP_COMPRADIRETAPROCESSO"), 1) : QString();
        // 7: bid number and modality; no bid empties both
        arq.plicNumero
            = ZerosAEsquerda(texto(m, "PLIC_NUMERO1"), 11) + QLatin1Char('/') + ZerosAEsquerda(texto(m, "PLIC_NUMERO2"), 4);
        arq.mlicCodigo = ZerosAEsquerda(texto(m, "MLIC_CODIGO"), 2);
        const bool compraDireta = f == QLatin1String("2") || processo == QLatin1String("N");
        if (arq.plicNumero == QLatin1String("00000000000/0000") || (semLicitacaoNaCompraDireta && compraDireta)) {
            arq.plicNumero.clear();
            arq.mlicCodigo.clear();
        }
        // The ground as selected, untrimmed, against the grounds without a bid.
        if (des35 && !FundamentosSemLicitacao.contains(fundamento) && arq.plicNumero.isEmpty())
            RegistrarAchadoDeTitulo(m, AchadosEmpenho(), QStringLiteral("EMPENHO.00004"), TituloDes35,
                                    QStringLiteral("Se EMP_FundamentoCompraDireta for diferente de 2, 3, 4, 49, 50 ou 59; "
                                                   "EMP_FundamentoCompraDireta: ")
                                        + fundamento + QStringLiteral(") "),
                                    linha, numero + QLatin1Char('/') + texto(m, "ANOEMPENHO"));
        // 8: engineering service type for works and engineering services
        const QString elemento = ZerosAEsquerda(RemoveEspacos(texto(m, "ELDE_CODIGO")), 2);
        const QString subelemento = ZerosAEsquerda(RemoveEspacos(texto(m, "SELDE_CODIGO")), 2);
        static const QSet<QString> engenharia = {QStringLiteral("3606"), QStringLiteral("3622"), QStringLiteral("3905"),
                                                 QStringLiteral("3916"), QStringLiteral("3921")};
        const bool ehEngenharia
            = RemoveEspacos(texto(m, "ELDE_CODIGO")) == QLatin1String("51") || engenharia.contains(elemento + subelemento);
        const QString tipoEngenharia = ehEngenharia ? S(texto(m, "EMP_TIPOSERVICOENGENHARIA"), 2) : QString();
        // 9: the row (the commitment number rule of every file)
        const int r = saida.appendRow();
        definirOrgaoUnidadeEmpenho(m, saida, r, numero, texto(m, "ANOEMPENHO"));
        Definir(saida, r, QStringLiteral("FN_Codigo"), texto(m, "FN_CODIGO"));
        Definir(saida, r, QStringLiteral("SFN_Codigo"), texto(m, "SFN_CODIGO"));
        Definir(saida, r, QStringLiteral("PRG_Codigo"), texto(m, "PRG_CODIGO"));
        Definir(saida, r, QStringLiteral("PRAT_Numero"), texto(m, "PRAT_NUMERO"));
        Definir(saida, r, QStringLiteral("CTEC_Codigo"), texto(m, "CTEC_CODIGO"));
        Definir(saida, r, QStringLiteral("NDESP_Codigo"), texto(m, "NDESP_CODIGO"));
        Definir(saida, r, QStringLiteral("MDAP_Codigo"), texto(m, "MDAP_CODIGO"));
        Definir(saida, r, QStringLiteral("ELDE_Codigo"), texto(m, "ELDE_CODIGO"));
        Definir(saida, r, QStringLiteral("SELDE_Codigo"), texto(m, "SELDE_CODIGO"));
        if (fonte.indicadorUso)
            Definir(saida, r, QStringLiteral("DRIDS_Codigo"), fonterecurso::Indicador(texto(m, "FONINDUSO")));
        Definir(saida, r, QStringLiteral("DRGRP_Codigo"), fonterecurso::Grupo(texto(m, "DRGRP_CODIGO")));
        Definir(saida, r, QStringLiteral("DRESP_Codigo"), fonterecurso::Especificacao(fonte, texto(m, "DRESP_CODIGO")));
        Definir(saida, r, QStringLiteral("DESTREC_CODIGO"), fonterecurso::Destinacao(fonte, texto(m, "DESTREC_CODIGO")));
        Definir(saida, r, QStringLiteral("CG_Identificacao"), arq.cpfCnpj);
        Definir(saida, r, QStringLiteral("EMP_Data"), formatado(m, QStringLiteral("D"), texto(m, "EMP_DATA"), 0, "EMP_Data"));
        Definir(saida, r, QStringLiteral("EMP_Descricao"), descricao);
        Definir(saida, r, QStringLiteral("EMP_Tipo"), texto(m, "EMP_TIPO"));
        Definir(saida, r, QStringLiteral("EMP_Valor"), formatado(m, QStringLiteral("V"), valor, 2, "EMP_Valor"));
        Definir(saida, r, QStringLiteral("EMP_BenefAssistenciaSocial"), beneficiario.left(1));
        Definir(saida, r, QStringLiteral("EMP_InstrumentoContrato"), EmBranco(arq.contNumero) ? 3 : 1);
        Definir(saida, r, QStringLiteral("EMP_TipoServicoEngenharia"), I(m, tipoEngenharia, "EMP_TipoServicoEngenharia"));
        Definir(saida, r, QStringLiteral("EMP_TipoDespesaRPPS"),
                I(m, S(texto(m, "TIPO_DESPESA_RPPS"), 2), "EMP_TipoDespesaRPPS"));
        Definir(saida, r, QStringLiteral("EMP_FundamentoCompraDireta"),
                I(m, formatado(m, QStringLiteral("I"), fundamento, 0), "EMP_FundamentoCompraDireta"));
        Definir(saida, r, QStringLiteral("EMP_CompraDiretaProcesso"), processo);
        Definir(saida, r, QStringLiteral("PLIC_Numero"), arq.plicNumero);
        Definir(saida, r, QStringLiteral("MLIC_Codigo"), arq.mlicCodigo);
        // the consortium fields, in the layouts that have them (a layout without
        // them raises no finding of their values)
        DefinirSeHouver(saida, r, "CONC_Numero", texto(m, "CONC_NUMERO"));
        DefinirSeHouver(saida, r, "CONC_Tipo", [&] { return I(m, S(texto(m, "CONC_TIPO"), 1), "CONC_Tipo"); });
        Definir(saida, r, QStringLiteral("CONV_Numero"), arq.convNumero);
        Definir(saida, r, QStringLiteral("CONV_NumAditivo"), arq.convNumAditivo);
        DefinirSeHouver(saida, r, "EMP_MDE_ASPS", [&] { return I(m, texto(m, "EMP_MDE_ASPS"), "EMP_MDE_ASPS"); });
    };
    return e;
}

// ---- ANULACAO_EMPENHO -----------------------------------------------------------------

TEscritorTabela EscritorAnulacaoEmpenho(const TServicosEscrita&)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("ANULACAO_EMPENHO"), LayoutAnulacaoEmpenho());
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        return QStringLiteral("SELECT B.EMPRESA, B.ORGAO AS ORG_CODIGO, B.UNIDADE AS UNOR_CODIGO, C.NEMPG AS EMP_NUMERO, "
                              "A.PKEMP AS ANUL_NUMNOTAANULACAO, EXTRACT(YEAR FROM C.DATAE) AS ANOEMP, "
                              "A.DATAE AS ANUL_DATA, A.VADEM * -1 AS ANUL_VALOR, "
                              "SUBSTRING(A.PRODU FROM 1 FOR 120) AS ANUL_MOTIVO, 5 AS ANUL_CODIGOMOTIVO "
                              "FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA + 0 AND B.DB = A.DB "
                              "INNER JOIN DESPES C ON C.PKEMP = A.PKEMPA AND C.DB = A.DB "
                              "WHERE A.TPEM IN ('AN', 'DA') AND ")
               + mesDoExercicio(rod, QStringLiteral("A.DATAE"), p)
               + QStringLiteral(" AND B.EXTRA = 'N' AND C.TPEM <> 'RD' AND A.VADEM <> 0") + rod.FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" ORDER BY A.DATAE, A.NEMPG, A.PKEMP");
    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString ano = texto(m, "ANOEMP");
        const QString numero = numeroAno(m, texto(m, "EMP_NUMERO"), ano, QStringLiteral("empenho"));
        const QString motivo = texto(m, "ANUL_MOTIVO");
        if (EmBranco(motivo))
            RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("ANULACAO_EMPENHO.00001"),
                            QStringLiteral("Histórico do Empenho de Anulação não pode ser vazio (Empenho: ") + numero
                                + QLatin1Char(')'),
                            m.Geral().RecNo());
        const int r = saida.appendRow();
        Definir(saida, r, QStringLiteral("ORG_Codigo"), texto(m, "ORG_CODIGO"));
        Definir(saida, r, QStringLiteral("UNOR_Codigo"), unidade(m, texto(m, "UNOR_CODIGO")));
        Definir(saida, r, QStringLiteral("EMP_Numero"), numero);
        // the note carries the year of the annulled commitment
        Definir(saida, r, QStringLiteral("ANUL_NumNotaAnulacao"),
                numeroAno(m, texto(m, "ANUL_NUMNOTAANULACAO"), ano, QStringLiteral("empenho de anulação")));
        Definir(saida, r, QStringLiteral("ANUL_Data"),
                formatado(m, QStringLiteral("D"), texto(m, "ANUL_DATA"), 0, "ANUL_Data"));
        Definir(saida, r, QStringLiteral("ANUL_Valor"),
                formatado(m, QStringLiteral("V"), texto(m, "ANUL_VALOR"), 2, "ANUL_Valor"));
        Definir(saida, r, QStringLiteral("ANUL_Motivo"), motivo);
        Definir(saida, r, QStringLiteral("ANUL_CodigoMotivo"),
                I(m, formatado(m, QStringLiteral("I"), texto(m, "ANUL_CODIGOMOTIVO"), 0), "ANUL_CodigoMotivo"));
    };
    return e;
}

// ---- EMPENHO_OBRA_PROJETO -------------------------------------------------------------

TEscritorTabela EscritorEmpenhoObraProjeto(const TServicosEscrita&)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("EMPENHO_OBRA_PROJETO"), LayoutEmpenhoObraProjeto());
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        return QStringLiteral("SELECT B.EMPRESA, CASE WHEN COALESCE(C.ZOVEV_TIPOENG, A.ZOVEV_TIPOENG, '0') = '03' "
                              "THEN '2' ELSE '1' END AS EMPOP_TIPO, B.ORGAO AS ORG_CODIGO, B.UNIDADE AS UNOR_CODIGO, "
                              "A.NEMPG AS EMP_NUMERO, EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO, A.CODOBRA, "
                              "C.COD_GEOOBRA AS EMPOP_CODIGO FROM DESPES A "
                              "INNER JOIN DESDIS B ON B.FICHA = A.FICHA + 0 AND B.DB = A.DB "
                              "INNER JOIN CADOBRA C ON C.NUMERO = A.CODOBRA AND C.DB = A.DB "
                              "WHERE C.ZOVEV_TIPOENG IS NOT NULL AND ")
               + mesDoExercicio(rod, QStringLiteral("A.DATAE"), p) + rod.FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" ORDER BY 6, 5, 3, 4, A.DATAE, A.PK_DESPES");
    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString codigo = texto(m, "EMPOP_CODIGO");
        if (EmBranco(codigo))
            RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("EMPENHO_OBRA_PROJETO.00001"),
                            QStringLiteral("O conteúdo do GEOOBRAS está em branco para o código da obra: ")
                                + texto(m, "CODOBRA"),
                            m.Geral().RecNo());
        const int r = saida.appendRow();
        Definir(saida, r, QStringLiteral("EMPOP_Tipo"),
                I(m, formatado(m, QStringLiteral("I"), texto(m, "EMPOP_TIPO"), 0), "EMPOP_Tipo"));
        definirOrgaoUnidadeEmpenho(m, saida, r, texto(m, "EMP_NUMERO"), texto(m, "ANOEMPENHO"));
        Definir(saida, r, QStringLiteral("EMPOP_Codigo"), codigo);
    };
    return e;
}
