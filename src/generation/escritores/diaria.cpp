#include "generation/escritores/diaria.h"

#include "generation/escritores/adiantamento.h"
#include "generation/escritores/comum.h"
#include "generation/escritores/empenho.h"
#include "generation/escritores/patrimonio.h"

#include "app/shared/funcoes.h"
#include "generation/errogeracao.h"
#include "generation/framework/basegeracao.h"
#include "generation/framework/formatacao.h"

#include <QDate>

namespace {

using T = PacketFieldType;

const QString TagDiaria = QStringLiteral("DIARIA");
const QString TagAnulacao = QStringLiteral("ANULACAO_ESTORNO_DIARIA");
const QString DicaDiarias = QStringLiteral("Módulo Dadire > Liquidação > Diárias");
const QString TituloCampo = QStringLiteral("Conteúdo do Campo");

const QList<TAchadoEscritor>& achados()
{
    static const QList<TAchadoEscritor> tabela = {
        {TagDiaria + QStringLiteral(".00001"), QStringLiteral("Diária"), QStringLiteral("A"), DicaDiarias},
        {TagDiaria + QStringLiteral(".0000"), QStringLiteral("Tabela de Pessoal Cargos/Funções"), QStringLiteral("A"),
         QStringLiteral("Verificar se respectivo arquivo está na pasta de geração")},
        {TagDiaria + QStringLiteral(".00003"), QStringLiteral("Matrícula do Funcionário"), QStringLiteral("E"), DicaDiarias},
        {TagDiaria + QStringLiteral(".00004"), TituloCampo, QStringLiteral("E"), DicaDiarias},
        {TagDiaria + QStringLiteral(".00005"), TituloCampo, QStringLiteral("E"), DicaDiarias},
        // The unknown post and the trip returning before it left.
        {TagDiaria + QStringLiteral(".00006"), TituloCampo, QStringLiteral("E"), DicaDiarias},
        {TagDiaria + QStringLiteral(".00007"), TituloCampo, QStringLiteral("E"), DicaDiarias},
        {TagDiaria + QStringLiteral(".00008"), TituloCampo, QStringLiteral("E"), DicaDiarias},
        {TagAnulacao + QStringLiteral(".00002"), QStringLiteral("Matrícula do Funcionário"), QStringLiteral("E"),
         DicaDiarias},
    };
    return tabela;
}

void registrar(TDmArqs& m, const QString& codigo, const QString& problema, int linha)
{
    RegistrarAchado(m, achados(), codigo, QString(), problema, linha);
}

QString col(const TDmArqs& m, const char* campo)
{
    return texto(m, campo);
}

QString S(const QString& valor, int tamanho)
{
    return formatado(QStringLiteral("S"), valor, tamanho);
}

QString D(const QString& valor)
{
    return formatado(QStringLiteral("D"), valor, 0);
}

// The commitment is paid in the run's month: a payment apportionment booked then,
// in the run's partition.
QString pagoNoMes(TDmArqs& m, const QString& empenho, QVariantList& p)
{
    return QStringLiteral("%1.PKEMP IN (SELECT RT.PKEMP FROM RATEIO_PAGAMENTO RT WHERE ").arg(empenho)
           + condicaoMes(m, QStringLiteral("RT.DTLAN"), p) + m.FiltraDB(QStringLiteral("RT")) + QLatin1Char(')');
}

// The request's liquidations of per-diem commitments paid in the month, positive
// (the per diems) or negative (their annulments and reversals).
QString origemDiarias(TDmArqs& m, QVariantList& p, bool positivas)
{
    QString sql = QStringLiteral(
        " FROM ADIANT_SOLICITACAO A INNER JOIN VIEWLIQ V ON V.IDSOLIC = A.IDSOLIC AND V.DB = A.DB "
        "INNER JOIN DESPES B ON B.PKEMP = V.PKEMP AND B.DB = V.DB "
        "INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB "
        "INNER JOIN DESFOR D ON D.CODIF = B.CODIF AND D.DB = B.DB WHERE ");
    sql += pagoNoMes(m, QStringLiteral("B"), p);
    sql += QStringLiteral(" AND ") + CondicaoEmpenhoDiaria(QStringLiteral("B"))
           + (positivas ? QStringLiteral(" AND V.VADEM > 0") : QStringLiteral(" AND V.VADEM < 0"))
           + m.FiltraDB(QStringLiteral("A"));
    return sql;
}

QString processo(const TDmArqs& m)
{
    return ProcessoSolicitacao(col(m, "NEMPG"), col(m, "ANO"));
}

// The month's liquidations of per-diem commitments that name no travel request.
void avisarLiquidacoesSemSolicitacao(TDmArqs& m)
{
    QVariantList p;
    QString sql = QStringLiteral("SELECT D.NEMPG, D.TPEM FROM VIEWLIQ V INNER JOIN DESPES D ON D.PKEMP = V.PKEMP "
                                 "AND D.DB = V.DB INNER JOIN DESDIS B ON B.FICHA = D.FICHA AND B.DB = D.DB WHERE ");
    sql += condicaoMes(m, QStringLiteral("V.DATAE"), p);
    sql += QStringLiteral(" AND ") + CondicaoEmpenhoDiaria(QStringLiteral("D"))
           + QStringLiteral(" AND V.VADEM > 0 AND V.IDSOLIC IS NULL") + m.FiltraDB(QStringLiteral("V"));
    sql += CondicaoEntidadeDaRodada(m, QStringLiteral("B.EMPRESA"), p);
    sql += QStringLiteral(" ORDER BY V.DATAE, D.NEMPG, V.PK_VIEWLIQ");
    const TResultadoConsulta r = m.Base().Consultar(sql, p);
    int linha = 0;
    for (const QVariantList& l : r.linhas)
        registrar(m, TagDiaria + QStringLiteral(".00001"),
                  QStringLiteral("Informações da Diária não informados para o Empenho: ") + TextoDoValor(l.value(0)).trimmed()
                      + QStringLiteral(" Tipo: ") + TextoDoValor(l.value(1)).trimmed(),
                  ++linha);
}

} // namespace

TBeneficiarioDiaria BeneficiarioDiaria(const QString& matriculaFolha, const QString& cpf, bool cpfSemDigitos)
{
    TBeneficiarioDiaria b;
    if (!matriculaFolha.trimmed().isEmpty()) {
        b.tipo = 1;
        b.identificador = RemoveEspacos(SomenteNumeros(matriculaFolha));
        if (b.identificador.isEmpty()) {
            b.tipo = 2;
            if (cpfSemDigitos)
                b.identificador = FormatarCnpjCpf(cpf);
        }
    } else {
        b.identificador = FormatarCnpjCpf(cpf);
    }
    if (b.tipo == 1)
        b.identificador = ZerosAEsquerda(b.identificador, 10);
    return b;
}

QString CargoDiaria(const QString& cargoFolha)
{
    const QString d = RemoveEspacos(SomenteNumeros(cargoFolha));
    return d.size() == 6 ? QString(d.left(4) + QLatin1Char('.') + d.right(2)) : d;
}

const QList<PacketField>& LayoutDiaria()
{
    static const QList<PacketField> c = {
        {QStringLiteral("SOLIC_NumProcesso"), T::String, 16},
        {QStringLiteral("DIAR_IdentificBeneficiado"), T::String, 20},
        {QStringLiteral("DIAR_IdentificTipo"), T::Integer},
        {QStringLiteral("DIAR_CidadeOrigem"), T::String, 50},
        {QStringLiteral("DIAR_DataSaida"), T::String, 10},
        {QStringLiteral("DIAR_Destino"), T::String, 50},
        {QStringLiteral("DIAR_DataRetorno"), T::String, 10},
        {QStringLiteral("DIAR_DataLiquidacao"), T::String, 10},
        {QStringLiteral("DIAR_Objetivo"), T::String, 120},
        {QStringLiteral("DIAR_QtdeDiaria"), T::String, 6},
        {QStringLiteral("DIAR_Valor"), T::String, 17},
        {QStringLiteral("CFPESS_Codigo"), T::String, 7},
        {QStringLiteral("CFPESSUG_Codigo"), T::String, 10},
        {QStringLiteral("CFPESSUG_JornadaTrabalho"), T::String, 2},
        {QStringLiteral("CFPESSD_NaturezaDiaria"), T::String, 2},
        {QStringLiteral("CFPESSD_TipoDiaria"), T::String, 1},
        {QStringLiteral("CFPESSD_DataDocumentoDiaria"), T::String, 10},
        {QStringLiteral("ORG_Codigo"), T::String, 2},
        {QStringLiteral("UNOR_Codigo"), T::String, 3},
        {QStringLiteral("EMP_Numero"), T::String, 11}};
    return c;
}

const QList<PacketField>& LayoutAnulacaoEstornoDiaria()
{
    static const QList<PacketField> c = {
        {QStringLiteral("SOLIC_NumProcesso"), T::String, 16}, {QStringLiteral("DIAR_IdentificBeneficiado"), T::String, 20},
        {QStringLiteral("AEDIAR_Data"), T::String, 10},       {QStringLiteral("AEDIAR_Valor"), T::String, 17},
        {QStringLiteral("AEDIAR_Motivo"), T::String, 120}};
    return c;
}

TEscritorTabela EscritorDiaria(const TDmArqs&, const TParametrosDiaria& parametros)
{
    TEscritorTabela e;
    e.tag = TagDiaria;
    e.campos = LayoutDiaria();
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        const QString viagem = QStringLiteral("(SELECT FIRST 1 X.%1 FROM ADIANT_SOLIC_VIAGEM X WHERE X.IDSOLIC = A.IDSOLIC "
                                              "AND X.DB = A.DB ORDER BY %2, X.PK_ADIANT_SOLIC_VIAGEM) AS %3, ");
        const QString ida = QStringLiteral("X.DTSAIDA, X.HRSAIDA");
        const QString volta = QStringLiteral("X.DTCHEGADA DESC, X.HRCHEGADA DESC");
        const QString linhas = QStringLiteral("(SELECT %1 FROM ADIANT_SOLIC_DESPESA S %2 WHERE S.IDSOLIC = A.IDSOLIC "
                                              "AND S.DB = A.DB %3) AS %4, ");
        const QString valor = QStringLiteral("LEFT JOIN DIARIA_VALOR DV ON DV.PK_DIARIA_VALOR = S.FK_DIARIA_VALOR "
                                             "AND DV.DB = S.DB ");
        QString sql =
            QStringLiteral("SELECT DISTINCT C.EMPRESA, D.INSMF, B.NEMPG, EXTRACT(YEAR FROM B.DATAE) AS ANO, "
                           "A.MATRICULAFOLHA, ")
            + viagem.arg(QStringLiteral("ORIGEM"), ida, QStringLiteral("DIAR_CIDADEORIGEM"))
            + viagem.arg(QStringLiteral("DTSAIDA"), ida, QStringLiteral("DIAR_DATASAIDA"))
            + viagem.arg(QStringLiteral("DESTINO"), volta, QStringLiteral("DIAR_DESTINO"))
            + viagem.arg(QStringLiteral("DTCHEGADA"), volta, QStringLiteral("DIAR_DATARETORNO"))
            + linhas.arg(QStringLiteral("SUM(S.QUANT)"), QString(), QStringLiteral("AND COALESCE(S.TIPOSOLIC, '') <> 'AN'"),
                         QStringLiteral("DIAR_QTDEDIARIA"))
            + linhas.arg(QStringLiteral("SUM(S.VLRLIBER)"), QString(),
                         QStringLiteral("AND COALESCE(S.TIPOSOLIC, '') <> 'AN'"), QStringLiteral("DIAR_VALOR"))
            + linhas.arg(QStringLiteral("FIRST 1 DV.CODIGO_TCE"), valor, QStringLiteral("ORDER BY S.PK_ADIANT_SOLIC_DESPESA"),
                         QStringLiteral("CFPESSD_NATUREZADIARIA"))
            + linhas.arg(QStringLiteral("FIRST 1 DT.CODIGO_TCE"),
                         valor + QStringLiteral("LEFT JOIN DIARIA_TIPO DT ON DT.PK_DIARIA_TIPO = DV.FK_DIARIA_TIPO "
                                                "AND DT.DB = DV.DB"),
                         QStringLiteral("ORDER BY S.PK_ADIANT_SOLIC_DESPESA"), QStringLiteral("CFPESSD_TIPODIARIA"))
            + QStringLiteral("A.CARGOCODFOLHA, A.CARGODTLEI, A.CARGOLEI, V.DATAE AS DIAR_DATALIQUIDACAO, "
                             "SUBSTRING(A.FINALIDADE FROM 1 FOR 120) AS DIAR_OBJETIVO, C.ORGAO, C.UNIDADE, A.HORASEMANAL, "
                             "A.IDSOLIC");
        sql += origemDiarias(m, p, true);
        return sql + QStringLiteral(" ORDER BY DIAR_DATALIQUIDACAO, 3, A.IDSOLIC");
    });
    e.aoAbrir = [](TDmArqs& m) {
        avisarLiquidacoesSemSolicitacao(m);
        if (const std::optional<QString> motivo = CarregarTabelaOuMotivo(m, TabelasAplic::CargoFuncaoPessoal, m.CdsVer3))
            registrar(m, TagDiaria + QStringLiteral(".0000"),
                      QStringLiteral("Falha ao carregar/arquivo não encontrado: \"CARGO_FUNCAO_PESSOAL.XML\", erro: \"")
                          + *motivo + QLatin1Char('"'),
                      0);
    };
    e.mapear = [parametros](TDmArqs& m, DataPacket& saida) {
        const int linha = m.CdsGeral.RecNo();
        const QString empenho = col(m, "NEMPG").trimmed();
        const TBeneficiarioDiaria b =
            BeneficiarioDiaria(col(m, "MATRICULAFOLHA"), col(m, "INSMF"), parametros.cpfSemDigitos);
        if (b.identificador.isEmpty())
            registrar(m, TagDiaria + QStringLiteral(".00003"),
                      QStringLiteral("A Matrícula ou CPF do Funcionário não pode ser vazio (CPF: ") + col(m, "INSMF")
                          + QStringLiteral(") Nº Empenho: ") + empenho,
                      linha);
        if (EmBranco(col(m, "DIAR_OBJETIVO")))
            registrar(m, TagDiaria + QStringLiteral(".00004"),
                      QStringLiteral("O conteúdo do campo \"DIAR_Objetivo\" (\"\") é obrigatório e deve estar preenchido "
                                     "com um valor válido, Nº Empenho: ")
                          + empenho,
                      linha);
        const QString cargo = CargoDiaria(col(m, "CARGOCODFOLHA"));
        if (b.tipo == 1) {
            if (cargo.isEmpty())
                registrar(m, TagDiaria + QStringLiteral(".00005"),
                          QStringLiteral("O conteúdo do campo \"Codigo do Cargo\" (\"\") é obrigatório quando a diária for "
                                         "concedida a servidor (Nº Empenho: ")
                              + empenho,
                          linha);
            // Without the court's table (already reported) the post is not checked.
            else if (m.CdsVer3.Aberta() && m.CdsVer3.Localizar({QStringLiteral("CFPESS_CODIGO")}, {cargo}) < 0)
                registrar(m, TagDiaria + QStringLiteral(".00006"),
                          QStringLiteral("O conteúdo do campo \"Codigo do Cargo\" (\"") + cargo
                              + QStringLiteral("\") não é um valor válido. Nº Empenho: ") + empenho,
                          linha);
        }
        const QVariant saida_ = m.CdsGeral.Valor(QStringLiteral("DIAR_DATASAIDA"));
        const QVariant retorno = m.CdsGeral.Valor(QStringLiteral("DIAR_DATARETORNO"));
        if (retorno.isNull())
            registrar(m, TagDiaria + QStringLiteral(".00007"),
                      QStringLiteral("O conteúdo do campo Data de Retorno \"\" está em branco!\""), linha);
        if (saida_.isNull())
            registrar(m, TagDiaria + QStringLiteral(".00008"),
                      QStringLiteral("O conteúdo do campo Data de Saída \"\" está em branco!\""), linha);
        // The dates themselves are compared, whatever the workstation's date format.
        if (!saida_.isNull() && !retorno.isNull() && saida_.toDate() > retorno.toDate())
            registrar(m, TagDiaria + QStringLiteral(".00006"),
                      QStringLiteral("O conteúdo do campo Data de Retorno \"") + col(m, "DIAR_DATARETORNO")
                          + QStringLiteral("\" não pode ser menor que o conteúdo do campo Data de Saida \"")
                          + col(m, "DIAR_DATASAIDA") + QStringLiteral("\" - Nº Empenho: ") + empenho,
                      linha);
        const int r = saida.appendRow();
        const auto definir = [&saida, r](const char* campo, const QVariant& valor) {
            saida.setValue(r, saida.fieldIndex(QString::fromLatin1(campo)), valor);
        };
        definir("SOLIC_NumProcesso", S(processo(m), 16));
        definir("DIAR_IdentificBeneficiado", S(b.identificador, 20));
        definir("DIAR_IdentificTipo", b.tipo);
        definir("DIAR_CidadeOrigem", S(col(m, "DIAR_CIDADEORIGEM"), 50));
        definir("DIAR_DataSaida", D(col(m, "DIAR_DATASAIDA")));
        definir("DIAR_Destino", S(col(m, "DIAR_DESTINO"), 50));
        definir("DIAR_DataRetorno", D(col(m, "DIAR_DATARETORNO")));
        definir("DIAR_DataLiquidacao", D(col(m, "DIAR_DATALIQUIDACAO")));
        definir("DIAR_Objetivo", S(col(m, "DIAR_OBJETIVO"), 120));
        definir("DIAR_QtdeDiaria", formatado(QStringLiteral("V"), col(m, "DIAR_QTDEDIARIA").trimmed(), 1));
        definir("DIAR_Valor", formatado(QStringLiteral("V"), col(m, "DIAR_VALOR").trimmed(), 2));
        if (b.tipo == 1) {
            const QString natureza = col(m, "CFPESSD_NATUREZADIARIA").trimmed();
            definir("CFPESS_Codigo", S(cargo, 7));
            definir("CFPESSUG_Codigo", S(SomenteNumeros(col(m, "CARGOLEI")), 10));
            definir("CFPESSUG_JornadaTrabalho", S(col(m, "HORASEMANAL"), 2));
            definir("CFPESSD_NaturezaDiaria", natureza.isEmpty() ? QString() : S(ZerosAEsquerda(natureza, 2), 2));
            definir("CFPESSD_TipoDiaria", S(col(m, "CFPESSD_TIPODIARIA"), 1));
            definir("CFPESSD_DataDocumentoDiaria", D(col(m, "CARGODTLEI")));
        }
        definir("ORG_Codigo", S(col(m, "ORGAO"), 2));
        definir("UNOR_Codigo", UnidadeDaDotacao(m, col(m, "UNIDADE")));
        definir("EMP_Numero", S(ZerosAEsquerda(empenho, 6) + QLatin1Char('/') + col(m, "ANO").trimmed(), 11));
    };
    return e;
}

TEscritorTabela EscritorAnulacaoEstornoDiaria(const TDmArqs&, const TParametrosDiaria& parametros)
{
    TEscritorTabela e;
    e.tag = TagAnulacao;
    e.campos = LayoutAnulacaoEstornoDiaria();
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        QString sql = QStringLiteral("SELECT DISTINCT C.EMPRESA, D.INSMF, B.NEMPG, EXTRACT(YEAR FROM B.DATAE) AS ANO, "
                                     "A.MATRICULAFOLHA, V.DATAE AS AEDIAR_DATA, ABS(V.VADEM) AS AEDIAR_VALOR, "
                                     "SUBSTRING(V.PRODU FROM 1 FOR 120) AS AEDIAR_MOTIVO, V.PK_VIEWLIQ");
        sql += origemDiarias(m, p, false);
        return sql + QStringLiteral(" ORDER BY AEDIAR_DATA, 3, V.PK_VIEWLIQ");
    });
    e.mapear = [parametros](TDmArqs& m, DataPacket& saida) {
        const TBeneficiarioDiaria b =
            BeneficiarioDiaria(col(m, "MATRICULAFOLHA"), col(m, "INSMF"), parametros.cpfSemDigitos);
        if (b.identificador.isEmpty())
            registrar(m, TagAnulacao + QStringLiteral(".00002"),
                      QStringLiteral("A Matrícula ou CPF do Funcionário não pode ser vazio (CPF: ") + col(m, "INSMF")
                          + QStringLiteral(") Nº Empenho: ") + col(m, "NEMPG").trimmed(),
                      m.CdsGeral.RecNo());
        const int r = saida.appendRow();
        saida.setValue(r, 0, S(processo(m), 16));
        saida.setValue(r, 1, S(b.identificador, 20));
        saida.setValue(r, 2, D(col(m, "AEDIAR_DATA")));
        saida.setValue(r, 3, formatado(QStringLiteral("V"), col(m, "AEDIAR_VALOR").trimmed(), 2));
        saida.setValue(r, 4, S(col(m, "AEDIAR_MOTIVO"), 120));
    };
    return e;
}

void RegistrarEscritoresDiaria(TRegistroEscritores& registro, int ano, const TParametrosDiaria& parametros)
{
    registro.Registrar(ano, TagDiaria, [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorDiaria(m, parametros)); });
    registro.Registrar(ano, TagAnulacao,
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorAnulacaoEstornoDiaria(m, parametros)); });
}
