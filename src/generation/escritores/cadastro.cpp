/*
 * Builds two table writers, one for suppliers and one for the partners of supplier firms, and
 * registers them under their tags. Each writer is a bundle of functions: one gives the SQL and its
 * values, one runs on opening, and one turns the current record into an output row. Suppliers come
 * either from the registration month or, in the immediate-send load, from the bids of the run, and
 * records already marked as sent stay out of both queries. Problems in the data are recorded as
 * coded findings and do not hold the row back, so a row with findings still reaches the output.
 * The aliases in the SQL, the names read while mapping and the names in the layouts are tied by
 * text alone and must be changed together.
 */
#include "generation/escritores/cadastro.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "components/echkcnpj.h"
#include "components/echkcpf.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include <QDate>
#include <QHash>

#include <memory>

namespace {

using T = PacketFieldType;

// Serves as the name of the output table, as the prefix of its finding codes and as the key in the
// registry, so a change here moves all three.
const QString Tag = QStringLiteral("CADASTRO_GERAL");
const QString TagSocio = QStringLiteral("CADASTRO_GERAL_SOCIO");
const QString DicaFornecedores = QStringLiteral("Módulo Dadire > Cadastros Auxiliares > 3 - Fornecedores");

// Catalogue that the findings of both writers are looked up in, by code: title, kind and hint on
// where to correct the data. Code .00005 of the supplier table stands twice, for the supplier type
// and for the company type, so the code alone does not tell the two apart and the calls that raise
// it also give the title.
const QList<TAchadoEscritor>& achados()
{
    // The suffix is plain ASCII, but titles carry accents and must be read as UTF-8; "Endereço"
    // read as Latin-1 would come out garbled. The hint may be left out here, while the partner
    // variant below asks for it each time.
    auto e = [](const char* sufixo, const char* titulo, const QString& dica = DicaFornecedores) -> TAchadoEscritor {
        return {Tag + QString::fromLatin1(sufixo), QString::fromUtf8(titulo), QStringLiteral("E"), dica};
    };
    auto s = [](const char* sufixo, const char* titulo, const QString& dica) -> TAchadoEscritor {
        return {TagSocio + QString::fromLatin1(sufixo), QString::fromUtf8(titulo), QStringLiteral("E"), dica};
    };
    // Built on the first call and kept for the life of the program, so the reference handed out
    // stays valid.
    static const QList<TAchadoEscritor> tabela = {
        {Tag + QStringLiteral(".0000"), QStringLiteral("Tabela de Municípios"), QStringLiteral("A"),
         QStringLiteral("Verificar se respectivo arquivo está na pasta de geração")},
        e(".00001", "CPF/CNPJ"),
        e(".00002", "CPF"),
        e(".00003", "CNPJ"),
        e(".00004", "Identificação"),
        e(".00005", "Tipo do Fornecedor",
          QStringLiteral("Módulo Dadire > Cadastros Auxiliares > 3 - Fornecedores - Informar(1 para Pessoa Juridica ou "
                         "2 para Pessoa Fisica)")),
        e(".00005", "Tipo de Empresa"),
        e(".00006", "Nacionalidade"),
        e(".00007", "Nome"),
        e(".00008", "Endereço"),
        e(".00009", "Bairro"),
        e(".00010", "Cidade"),
        e(".00011", "Código do Municipio"),
        e(".00012", "Código do Municipio"),
        e(".00013", "CEP"),
        e(".00014", "CEP"),
        e(".00015", "UF"),
        e(".00016", "TELEFONE"),
        e(".00017", "EMAIL"),
        e(".00018", "TELEFONE"),
        s(".00001", "CPF/CNPJ", DicaFornecedores),
        s(".00002", "CPF/CNPJ", DicaFornecedores),
        s(".00003", "Nome do Fornecedor", DicaFornecedores),
        s(".00004", "Já Enviado",
          QStringLiteral("Para regerar: Módulo Quelmar MT > Configurações > Cad.Geral > Indicar Já Enviado = 'N' ")),
        s(".00005", "Número de Sócios", DicaFornecedores),
        s(".00006", "Registrar Sócios", QStringLiteral("Conforme Validação ER011 - VADEV UR")),
        s(".00007", "Registrar Sócios",
          QStringLiteral("É necessário informar pelo menos DOIS sócios, quando o Tipo da Empresa é LTDA")),
    };
    return tabela;
}

// An integer field of a one- or two-digit code: no value when blank.
QVariant inteiroOuNulo(const QString& valor)
{
    // Text that is not a number also gives no value: "07" becomes 7, while "" and "A1" become a
    // null QVariant. The ok flag is what keeps a failed conversion, which returns 0, from being
    // sent as the code 0.
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

// The one test that decides how both writers choose their records: by registration month when
// false, by the bids of the run when true.
bool imediato(const TContextoRodada& rod)
{
    return rod.tipoCarga == TiposCarga::EnvioImediato;
}

// A company type of "2" however it was typed ("2", "02", " 2").
QString ehLimitada(const QString& coluna)
{
    // The argument is pasted into the SQL as it stands, so it must be a column name and not a
    // value. A null column gives null in the comparison, which keeps the row out, the same as any
    // other type.
    return QStringLiteral("LPAD(TRIM(%1), 2, '0') = '02'").arg(coluna);
}

} // namespace

// Puts a telephone in the form of the output. In the usual path a number that already has a "("
// counts as masked and only goes through RemoveEspacos; another one first gets the FONE mask.
// Empty input returns at once, which the mapping relies on when it tests whether a person has a
// telephone.
QString TelefoneCadastro(const QString& numero, bool mascaraPeloHifen)
{
    if (numero.isEmpty())
        return QString();
    const int l = numero.size();
    // A number shorter than four characters has no such position, and QString::at must not be
    // given an index out of range; the null character used instead is not equal to a hyphen.
    const QChar quarto = l >= 4 ? numero.at(l - 4) : QChar();
    const bool peloHifen = mascaraPeloHifen && quarto == QLatin1Char('-');
    const QString r = !peloHifen && numero.contains(QLatin1Char('('))
                          ? RemoveEspacos(numero)
                          : RemoveEspacos(FormataMascara(numero, QStringLiteral("FONE")));
    // Twenty is the width of both CG_Fone and CG_CelFone in the layout.
    return r.left(20);
}

// Swaps municipality codes before they are checked and sent: 510452 gives 510002 in any case,
// 510454 gives 510001 only with the flag on, and other codes come back trimmed but otherwise
// unchanged. The comparison is on the whole text, so a code with extra characters is not swapped.
QString MunicipioCadastro(const QString& codigo, bool com510454)
{
    QString c = codigo.trimmed();
    if (c == QLatin1String("510452"))
        c = QStringLiteral("510002");
    else if (com510454 && c == QLatin1String("510454"))
        c = QStringLiteral("510001");
    return c;
}

// Fields of the supplier row, with the width of each text. The mapping fills them by name, so a
// field renamed here must be renamed there too. The 20 of CG_Identificacao has room for the
// longest formatted document, a CNPJ of 18 characters.
const QList<PacketField>& LayoutCadastroGeral()
{
    static const QList<PacketField> c = {{QStringLiteral("CG_Identificacao"), T::String, 20},
                                         {QStringLiteral("CG_TipoPessoa"), T::String, 1},
                                         {QStringLiteral("CG_TipoEmpresa"), T::Integer},
                                         {QStringLiteral("CG_Nacionalidade"), T::String, 1},
                                         {QStringLiteral("CG_Nome"), T::String, 60},
                                         {QStringLiteral("CG_Endereco"), T::String, 50},
                                         {QStringLiteral("CG_Complemento"), T::String, 20},
                                         {QStringLiteral("CG_Bairro"), T::String, 30},
                                         {QStringLiteral("CG_CEP"), T::String, 9},
                                         {QStringLiteral("CG_Fone"), T::String, 20},
                                         {QStringLiteral("CG_CelFone"), T::String, 20},
                                         {QStringLiteral("CG_Email"), T::String, 70},
                                         {QStringLiteral("CG_MicroPequenaEmpresa"), T::Integer},
                                         {QStringLiteral("CG_OptanteSimplesNacional"), T::String, 1},
                                         {QStringLiteral("CG_CodMunicipio"), T::String, 6},
                                         {QStringLiteral("CG_InscricaoMunicipal"), T::String, 20},
                                         {QStringLiteral("CG_InscricaoEstadual"), T::String, 20}};
    return c;
}

// Fields of the partner row. CG_Identificacao is the firm's document and CGS_Identificacao the
// partner's; the first has the same name and width as in the supplier layout, which is what links
// a partner to its firm.
const QList<PacketField>& LayoutCadastroGeralSocio()
{
    static const QList<PacketField> c = {{QStringLiteral("CG_Identificacao"), T::String, 20},
                                         {QStringLiteral("CGS_Identificacao"), T::String, 20},
                                         CampoData("CGS_DataJuntaComercial"),
                                         {QStringLiteral("CGS_Nome"), T::String, 50},
                                         {QStringLiteral("CGS_Nacionalidade"), T::String, 1}};
    return c;
}

// ---- CADASTRO_GERAL -------------------------------------------------------------------

TEscritorTabela EscritorCadastroGeral(const TContextoRodada& rodada, const TParametrosCadastro& parametros)
{
    // The functions set below are kept in the returned object and run after this call has ended,
    // so they capture copies of what they need from parametros and no references to it.
    TEscritorTabela e;
    e.tag = Tag;
    e.campos = LayoutCadastroGeral();
    // The restriction to the run's partition is written into the SQL itself through FiltraDB, both
    // on the suppliers and on the selections joined to them.
    e.filtroEntidade = false;
    const bool cotacoes = parametros.fornecedoresDasCotacoes;
    // CODTIP '02' gives person type '1' and '01' gives '2'; any other value gives null and is
    // settled later from the document. A TIPO_EMPRESA_TCE outside the listed values falls back to
    // '1' for CODTIP '02' and to '2' otherwise. The municipality is CODCIDADE or, when that is
    // null, the code found by state and name; MAX keeps that subquery to one value if the name
    // repeats. Only six characters are kept: 5103403 becomes 510340.
    definirConsulta(e, [cotacoes](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        // DISTINCT: a supplier registered twice under its code with the same data is sent once.
        QString sql = QStringLiteral(
            "SELECT DISTINCT A.CODIF, A.INSMF AS CG_IDENTIFICACAO, "
            "CASE A.CODTIP WHEN '02' THEN '1' WHEN '01' THEN '2' END AS CG_TIPOPESSOA, "
            "CASE WHEN TRIM(A.TIPO_EMPRESA_TCE) IN ('1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11') "
            "THEN TRIM(A.TIPO_EMPRESA_TCE) WHEN A.CODTIP = '02' THEN '1' ELSE '2' END AS CG_TIPOEMPRESA, "
            "CASE WHEN SUBSTRING(A.NACIONALIDADE FROM 1 FOR 1) IN ('1', '2') "
            "THEN SUBSTRING(A.NACIONALIDADE FROM 1 FOR 1) ELSE '1' END AS CG_NACIONALIDADE, "
            "A.NOME AS CG_NOME, A.ENDER AS CG_ENDERECO, A.NUMERO AS CG_NUMERO, A.COMPL AS CG_COMPLEMENTO, "
            "A.BAIRRO AS CG_BAIRRO, A.CEPCI AS CG_CIDADE, A.UF AS CG_UF, A.CEP AS CG_CEP, A.TELEF AS CG_FONE, "
            "A.CELULAR AS CG_CELFONE, A.EMAIL AS CG_EMAIL, A.SIMPLESNACIONAL AS CG_SIMPLESNACIONAL, "
            "A.INSCIM AS CG_INSCRICAOMUNICIPAL, A.INEST AS CG_INSCRICAOESTADUAL, "
            "SUBSTRING(COALESCE(A.CODCIDADE, (SELECT MAX(T.CODIGO) FROM TABMUNICIPIO T WHERE T.UF = A.UF "
            "AND T.NOME = A.CEPCI)) FROM 1 FOR 6) AS CG_CODMUNICIPIO, "
            "CASE A.TIPO_EMPRESA WHEN 'ME' THEN '1' WHEN 'EPP' THEN '2' ELSE '3' END AS CG_MICROPEQUENAEMPRESA "
            "FROM DESFOR A");
        // The null test is needed because in SQL a null is not equal to 'N', so suppliers without
        // a mark would be lost. The text brings its own WHERE, so it must come after any join and
        // before any other condition.
        const QString naoEnviados = QStringLiteral(" WHERE (A.ENVIADO_TCE IS NULL OR A.ENVIADO_TCE = 'N')");
        // Each condition receives p for the values it needs, so the pieces are built in the same
        // order in which they stand in the finished SQL.
        if (!imediato(rod)) {
            sql += naoEnviados + QStringLiteral(" AND ") + condicaoMes(rod, QStringLiteral("A.DTCAD"), p);
        } else {
            // The bidders (those with documents among them: a document names a bidder of
            // the bid), the organ whose minute the bid joins and the suppliers of released
            // quotations of the run's bids: their distinct codes read once and joined to
            // the suppliers (as A.CODIF IN (...) the engine ran the selections per supplier,
            // reading PROLIC whole each time, as it keeps no index on the supplier).
            sql += QStringLiteral(" INNER JOIN (SELECT P.CODIF FROM PROLIC P INNER JOIN CADLIC L ON L.NUMLIC = P.NUMLIC "
                                  "AND L.DB = P.DB WHERE ")
                   + CondicaoLicitacoesDaRodada(rod, QStringLiteral("L"), p) + rod.FiltraDB(QStringLiteral("P"));
            // UNION, unlike UNION ALL, drops codes repeated between the selections: a supplier
            // that is both a bidder and the organ of a minute gives one row in K and so is not
            // multiplied by the join. Each selection must return the code as its single column.
            sql += QStringLiteral(" UNION SELECT L.CODIF_ORGAO_CARONA FROM CADLIC L INNER JOIN CADLICITACAO C "
                                  "ON C.NUMLIC = L.NUMLIC AND C.DB = L.DB WHERE L.CODIF_ORGAO_CARONA IS NOT NULL AND ")
                   + CondicaoLicitacoesDaRodada(rod, QStringLiteral("L"), p) + rod.FiltraDB(QStringLiteral("C"));
            // This selection is added only for layouts that ask for it; without it a firm that
            // merely quoted prices, and neither bid nor owns the minute, is not sent.
            if (cotacoes)
                // The bid's price surveys (CADORC.NUMLIC) released on the survey itself.
                sql += QStringLiteral(" UNION SELECT F.CODIF FROM FCADORC F INNER JOIN CADORC O ON O.ID_CADORC = F.ID_CADORC "
                                      "AND O.DB = F.DB INNER JOIN CADLIC L ON L.NUMLIC = O.NUMLIC AND L.DB = O.DB "
                                      "WHERE COALESCE(O.LIBERADO_TELA, '') = 'L' AND ")
                       + CondicaoLicitacoesDaRodada(rod, QStringLiteral("L"), p) + rod.FiltraDB(QStringLiteral("L"));
            // K carries the code without the partition, and for that reason each selection above
            // applies FiltraDB on its own. The filter of records not yet sent closes the query
            // here, since it opens the WHERE.
            sql += QStringLiteral(") K ON K.CODIF = A.CODIF") + naoEnviados;
        }
        // The partition condition goes on with the WHERE opened in either branch. The fixed order
        // also fixes the record numbers that the findings quote.
        return sql + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.CODIF");
    });
    // Loads the municipality table before the first record is mapped. A failure is recorded once,
    // under row 0 because it belongs to no supplier, and the writing goes on without the check of
    // codes against the table.
    e.aoAbrir = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        // A value here is the reason of a failure; an empty optional means the table was loaded.
        if (const std::optional<QString> motivo = CarregarTabelaOuMotivo(m, TabelasAplic::Municipio))
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".0000"),
                            QStringLiteral("Falha ao carregar/arquivo não encontrado: \"MUNICIPIO.XML\", erro: \"") + *motivo
                                + QLatin1Char('"'),
                            0);
    };
    // Turns the current supplier into one output row: the checks come first, then the derived
    // values, and the row is appended whatever the checks found.
    e.mapear = [parametros](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // Created once and shared by all the calls, as they are constant.
        static const TEvCheckCPF checkCpf;
        static const TEvCheckCNPJ checkCnpj;
        const int linha = m.Geral().RecNo();
        const QString n = texto(m, "CODIF");
        const QString doFornecedor = QStringLiteral(" do Fornecedor n.º ") + n;
        const QString vazio = QStringLiteral(" não pode ser vazio");
        // 1-2: identification and person type
        arq.cpfCnpj = FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO"));
        // Stays empty when the document is blank or of an unexpected length, so such a supplier
        // gets two findings: .00001 or .00004 for the document and .00005 for the type.
        QString tipo;
        // After formatting, the length tells the kind of document: 14 characters for a CPF
        // (000.000.000-00) and 18 for a CNPJ (00.000.000/0000-00). The check digits are tested
        // only once the length fits.
        if (EmBranco(arq.cpfCnpj)) {
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00001"), QStringLiteral("CPF/CNPJ") + doFornecedor + vazio,
                            linha);
        } else if (arq.cpfCnpj.size() == 14) {
            // The type registered for the supplier wins over the one the document suggests: a CPF
            // with CODTIP '01' is type "2" and goes on as a company. "1" is only the default for a
            // CPF without a type.
            tipo = EmBranco(texto(m, "CG_TIPOPESSOA")) ? QStringLiteral("1") : texto(m, "CG_TIPOPESSOA");
            if (!checkCpf.IsValid(arq.cpfCnpj))
                RegistrarAchado(m, achados(), Tag + QStringLiteral(".00002"),
                                QStringLiteral("CPF") + doFornecedor + QStringLiteral(" Inválido"), linha);
        } else if (arq.cpfCnpj.size() == 18) {
            tipo = EmBranco(texto(m, "CG_TIPOPESSOA")) ? QStringLiteral("2") : texto(m, "CG_TIPOPESSOA");
            if (!checkCnpj.IsValid(arq.cpfCnpj))
                RegistrarAchado(m, achados(), Tag + QStringLiteral(".00003"),
                                QStringLiteral("CNPJ") + doFornecedor + QStringLiteral(" Inválido"), linha);
        } else {
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00004"),
                            QStringLiteral("CPF/CNPJ") + doFornecedor + QStringLiteral(" Inválido"), linha);
        }
        // The title goes along because two entries of the catalogue share this code.
        if (EmBranco(tipo))
            RegistrarAchadoDeTitulo(m, achados(), Tag + QStringLiteral(".00005"), QStringLiteral("Tipo do Fornecedor"),
                                    QStringLiteral("Tipo") + doFornecedor + QStringLiteral(" Inválido"), linha);
        // An empty type is neither a company nor a person. It is kept apart from "1" further on,
        // so the tests for "2" and for "1" are not opposites of each other.
        const bool juridica = tipo == QLatin1String("2");
        // 3: company type, size and Simples Nacional of a company
        QString tipoEmpresa, micro, simples;
        // For anyone but a company the three stay empty, and the two integer fields among them are
        // then sent without a value.
        if (juridica) {
            tipoEmpresa = texto(m, "CG_TIPOEMPRESA").trimmed();
            if (parametros.exigeTipoEmpresa && tipoEmpresa.isEmpty())
                RegistrarAchadoDeTitulo(
                    m, achados(), Tag + QStringLiteral(".00005"), QStringLiteral("Tipo de Empresa"),
                    QStringLiteral("Tipo de Empresa") + doFornecedor + QStringLiteral(" não pode ser vazia"), linha);
            // Size matters only for company types 1 and 2, and Simples Nacional only for sizes 1
            // and 2. Type "2" with size 'ME' gives size 1 and an S or N; type "2" of another size
            // gives 3 and no option; type "3" gives neither.
            if (tipoEmpresa == QLatin1String("1") || tipoEmpresa == QLatin1String("2")) {
                micro = texto(m, "CG_MICROPEQUENAEMPRESA").trimmed();
                if (micro == QLatin1String("1") || micro == QLatin1String("2")) {
                    // Anything other than S or N, a blank included, is sent as "N", so a small
                    // company has an answer in this field.
                    const QString sn = RemoveEspacos(texto(m, "CG_SIMPLESNACIONAL"));
                    simples = sn == QLatin1String("S") || sn == QLatin1String("N") ? texto(m, "CG_SIMPLESNACIONAL")
                                                                                   : QStringLiteral("N");
                }
            }
        }
        // 4: the fields the court requires
        if (parametros.exigeNacionalidade && EmBranco(texto(m, "CG_NACIONALIDADE")))
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00006"),
                            QStringLiteral("Nacionalidade") + doFornecedor + QStringLiteral(" ") + vazio, linha);
        if (EmBranco(texto(m, "CG_NOME")))
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00007"), QStringLiteral("Nome") + doFornecedor + vazio,
                            linha);
        if (EmBranco(texto(m, "CG_ENDERECO")))
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00008"), QStringLiteral("Endereço") + doFornecedor + vazio,
                            linha);
        if (EmBranco(texto(m, "CG_BAIRRO")))
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00009"),
                            QStringLiteral("Bairro do Endereço") + doFornecedor + vazio, linha);
        // The city name is not part of the layout: it is required here, helps the query find a
        // missing municipality code and appears in the message about an invalid one.
        if (EmBranco(texto(m, "CG_CIDADE")))
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00010"), QStringLiteral("Cidade") + doFornecedor + vazio,
                            linha);
        // The swap must come before the digits are taken and the table is searched, so that the
        // code checked is the same one that is sent.
        const QString municipio = MunicipioCadastro(texto(m, "CG_CODMUNICIPIO"), parametros.municipio510454Como510001);
        const QString codigoMunicipio = SomenteNumeros(municipio).left(6);
        // Aberta() is asked before the search so that a table that did not load gives its single
        // finding on opening and not a false .00012 for each supplier. A negative result of
        // Localizar means the code is not in the table.
        if (EmBranco(municipio))
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00011"),
                            QStringLiteral("Código do Municipio") + doFornecedor + vazio, linha);
        else if (m.Referencia(TabelasAplic::Municipio).Aberta()
                 && m.Referencia(TabelasAplic::Municipio).Localizar({QStringLiteral("MUN_CODIGO")}, {codigoMunicipio}) < 0)
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00012"),
                            QStringLiteral("O Código do Municipio \"") + texto(m, "CG_CIDADE")
                                + QStringLiteral("\" do Fornecedor n.º \"") + n
                                + QStringLiteral("\" é inválido. Código Inválido => \"") + municipio + QLatin1Char('"'),
                            linha);
        // A complete CEP has nine characters once formatted, five digits, a hyphen and three
        // digits, as in 78000-000. One of another length is reported with its text and still goes
        // into the row.
        const QString cep = FormatarCep(texto(m, "CG_CEP"));
        if (EmBranco(cep))
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00013"),
                            QStringLiteral("CEP da Cidade") + doFornecedor + vazio, linha);
        else if (cep.size() != 9)
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00014"),
                            QStringLiteral("CEP da Cidade") + doFornecedor + QStringLiteral(" inválido (") + cep
                                + QLatin1Char(')'),
                            linha);
        // The state is also outside the layout; it is required because the query uses it, with the
        // city name, to find the municipality code.
        if (EmBranco(texto(m, "CG_UF")))
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00015"),
                            QStringLiteral("UF da Cidade") + doFornecedor + vazio, linha);
        // Required of all but persons, so a supplier whose type could not be settled is asked for
        // it too. A person may leave it blank because the mobile can take its place below.
        if (tipo != QLatin1String("1") && EmBranco(texto(m, "CG_FONE")))
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00016"), QStringLiteral("Telefone") + doFornecedor + vazio,
                            linha);
        if (parametros.exigeEmail && EmBranco(texto(m, "CG_EMAIL")))
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00017"), QStringLiteral("Email") + doFornecedor + vazio,
                            linha);
        // Asks for the mobile whether or not the person has a telephone, and only in the layouts
        // that require it.
        if (parametros.exigeCelular && tipo == QLatin1String("1") && EmBranco(texto(m, "CG_CELFONE")))
            RegistrarAchado(m, achados(), Tag + QStringLiteral(".00018"),
                            QStringLiteral("Para pessoa física, o Celular") + doFornecedor + vazio, linha);
        // 5: a company without registrations says so; a person has none
        const auto inscricao = [juridica](const QString& valor) -> QString {
            // Registrations filled in for a person, or for a supplier without a type, are dropped
            // and sent empty.
            if (!juridica)
                return QString();
            return EmBranco(valor) ? QStringLiteral("NÃO POSSUI") : valor;
        };
        // 6: phones; a person without a telephone gives the mobile in its place
        const bool fisica = tipo == QLatin1String("1");
        QString fone = TelefoneCadastro(texto(m, "CG_FONE"), parametros.telefoneMascaradoPeloHifen);
        // A company's mobile is not sent even if registered. A person's is formatted by the same
        // rules as the telephone, since it may be used as one.
        const QString celular
            = fisica ? TelefoneCadastro(texto(m, "CG_CELFONE"), parametros.telefoneMascaradoPeloHifen) : QString();
        // When the mobile is used here it goes out in both fields, CG_Fone and CG_CelFone. If both
        // are blank, both are sent empty.
        if (fisica && fone.isEmpty())
            fone = celular;
        // 7: the row
        const int r = saida.appendRow();
        Definir(saida, r, "CG_Identificacao", arq.cpfCnpj);
        Definir(saida, r, "CG_TipoPessoa", tipo);
        // The texts left empty above become null integers here and not zeros.
        Definir(saida, r, "CG_TipoEmpresa", inteiroOuNulo(tipoEmpresa));
        Definir(saida, r, "CG_Nacionalidade", texto(m, "CG_NACIONALIDADE"));
        Definir(saida, r, "CG_Nome", texto(m, "CG_NOME"));
        // Street and number share one field: "RUA A" and "12" give "RUA A,12". The comma is put in
        // even without a number, giving "RUA A,".
        Definir(saida, r, "CG_Endereco", texto(m, "CG_ENDERECO") + QLatin1Char(',') + texto(m, "CG_NUMERO"));
        Definir(saida, r, "CG_Complemento", texto(m, "CG_COMPLEMENTO"));
        Definir(saida, r, "CG_Bairro", texto(m, "CG_BAIRRO"));
        Definir(saida, r, "CG_CEP", cep);
        Definir(saida, r, "CG_Fone", fone);
        Definir(saida, r, "CG_CelFone", celular);
        Definir(saida, r, "CG_Email", texto(m, "CG_EMAIL"));
        Definir(saida, r, "CG_MicroPequenaEmpresa", inteiroOuNulo(micro));
        Definir(saida, r, "CG_OptanteSimplesNacional", simples);
        // Sends the six digits that were searched in the table, not the text shown in the message.
        Definir(saida, r, "CG_CodMunicipio", codigoMunicipio);
        Definir(saida, r, "CG_InscricaoMunicipal", inscricao(texto(m, "CG_INSCRICAOMUNICIPAL")));
        Definir(saida, r, "CG_InscricaoEstadual", inscricao(texto(m, "CG_INSCRICAOESTADUAL")));
    };
    return e;
}

// ---- CADASTRO_GERAL_SOCIO ---------------------------------------------------------------

namespace {

// The partners the run sends, from FROM on (A the partner row, B the supplier, C the
// partner as a supplier): those of suppliers registered in the run's month, or in the
// immediate-send load those of the bidders of the run's bids, with or without documents;
// partners of the run's partition only. The bidders' distinct codes are read once and
// joined to the suppliers: as EXISTS per supplier the engine read PROLIC whole for each,
// as it keeps no index on the supplier.
QString sociosDaRodada(const TContextoRodada& rod, QVariantList& p)
{
    // The partner must also be registered as a supplier, since name, document and nationality come
    // from that record; the inner join leaves out one who is not. B and C are tied to A by
    // partition, so the filter on A at the end holds for the three.
    QString sql = QStringLiteral(" FROM DESFOR_SOCIOS A INNER JOIN DESFOR B ON B.CODIF = A.CODIF AND B.DB = A.DB "
                                 "INNER JOIN DESFOR C ON C.CODIF = A.CODIF_SOCIO AND C.DB = A.DB");
    if (!imediato(rod)) {
        // Both branches must leave a WHERE open, as the filter at the end and the callers add
        // their conditions with AND.
        sql += QStringLiteral(" WHERE ") + condicaoMes(rod, QStringLiteral("B.DTCAD"), p);
    } else {
        // A supplier with documents of a run's bid is one of its bidders: the bidders are all.
        sql += QStringLiteral(" INNER JOIN (SELECT DISTINCT P.CODIF, P.DB FROM PROLIC P INNER JOIN CADLIC L "
                              "ON L.NUMLIC = P.NUMLIC AND L.DB = P.DB WHERE ")
               + CondicaoLicitacoesDaRodada(rod, QStringLiteral("L"), p)
               + QStringLiteral(") K ON K.CODIF = B.CODIF AND K.DB = B.DB WHERE 1 = 1");
    }
    return sql + rod.FiltraDB(QStringLiteral("A"));
}

// The court's rule ER011 before the partners are read: a limited company among
// the run's bidders needs two partners.
void verificarSociosDasLicitacoes(TServicosEscrita& m)
{
    // A firm without partners has no row in the partner query, so the mapping cannot report it.
    // Here the count is a subquery for each firm, which gives 0 where a join to the partners would
    // lose the firm.
    QVariantList p;
    // The bidders' distinct codes read once and joined (PROLIC keeps no index on the supplier).
    const QString sql = QStringLiteral("SELECT B.CODIF, (SELECT COUNT(*) FROM DESFOR_SOCIOS S WHERE S.CODIF = B.CODIF "
                                       "AND S.DB = B.DB) AS SOCIOS FROM DESFOR B INNER JOIN (SELECT DISTINCT P.CODIF, P.DB "
                                       "FROM PROLIC P INNER JOIN CADLIC L ON L.NUMLIC = P.NUMLIC AND L.DB = P.DB WHERE ")
                        + CondicaoLicitacoesDaRodada(m.Rodada(), QStringLiteral("L"), p)
                        + QStringLiteral(") K ON K.CODIF = B.CODIF AND K.DB = B.DB WHERE ")
                        + ehLimitada(QStringLiteral("B.TIPO_EMPRESA_TCE")) + m.Rodada().FiltraDB(QStringLiteral("B"))
                        + QStringLiteral(" ORDER BY B.CODIF");
    const TResultadoConsulta r = m.Base().Consultar(sql, p);
    for (const QVariantList& l : r.linhas) {
        const int socios = TextoDoValor(l.value(1)).toInt();
        // Two or more partners satisfy the rule. A firm with none gets .00006 and a firm with one
        // gets .00007, both under row 0 because no output record stands for the firm.
        if (socios > 1)
            continue;
        RegistrarAchado(m, achados(), TagSocio + (socios == 0 ? QStringLiteral(".00006") : QStringLiteral(".00007")),
                        QStringLiteral("Obrigatório informar Sócios  (Fornec: ") + TextoDoValor(l.value(0)).trimmed()
                            + QStringLiteral(") "),
                        0);
    }
}

// CADASTRO_GERAL_SOCIO.00004 for each partner of the run's firms the court already has,
// each under its row of this first pass (1 for the first), as the user finds it listed.
void avisarSociosJaEnviados(TServicosEscrita& m)
{
    // Uses the same selection as the main query with the opposite mark, 'S' against null or 'N',
    // so a partner record named here is not one that the main query returns.
    QVariantList p;
    const TResultadoConsulta enviados
        = m.Base().Consultar(QStringLiteral("SELECT A.CODIF, A.CODIF_SOCIO") + sociosDaRodada(m.Rodada(), p)
                                 + QStringLiteral(" AND C.ENVIADO_TCE = 'S' ORDER BY A.CODIF, A.CODIF_SOCIO"),
                             p);
    int linha = 0;
    for (const QVariantList& l : enviados.linhas)
        RegistrarAchado(m, achados(), TagSocio + QStringLiteral(".00004"),
                        QStringLiteral("Fornecedor ou Sócio já enviado ao TCE (Fornec: ") + TextoDoValor(l.value(0)).trimmed()
                            + QStringLiteral(") ou (Sócio: ") + TextoDoValor(l.value(1)).trimmed() + QLatin1Char(')'),
                        ++linha);
}

} // namespace

TEscritorTabela EscritorCadastroGeralSocio(const TContextoRodada& rodada, const TParametrosCadastro& parametros)
{
    // Copied to plain values because the functions below run after this call, when the reference
    // to parametros may no longer be valid.
    const bool er011 = parametros.verificaSociosEr011;
    const bool jaEnviados = parametros.achadoSocioJaEnviado;
    TEscritorTabela e;
    e.tag = TagSocio;
    e.campos = LayoutCadastroGeralSocio();
    e.filtroEntidade = false;
    // The partners of each limited company of the partition, read once.
    auto socios = std::make_shared<QHash<QString, int>>();
    // DISTINCT: a firm or partner registered twice under its code with the same data gives each
    // partnership once.
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        // The common part already ends inside a WHERE, so the condition on the partner's mark is
        // added with AND. COALESCE gives nationality '1' only for a null. TIPO_EMPRESA_TCE is not
        // sent; it is read for the check on limited companies.
        return QStringLiteral(
                   "SELECT DISTINCT A.CODIF, A.CODIF_SOCIO, B.INSMF AS CG_IDENTIFICACAO, C.INSMF AS CGS_IDENTIFICACAO, "
                   "A.DT_JUNTACOMER AS CGS_DATAJUNTACOMERCIAL, COALESCE(C.NACIONALIDADE, '1') AS "
                   "CGS_NACIONALIDADE, C.NOME AS CGS_NOME, B.TIPO_EMPRESA_TCE")
               + sociosDaRodada(rod, p)
               + QStringLiteral(" AND (C.ENVIADO_TCE IS NULL OR C.ENVIADO_TCE = 'N') ORDER BY A.CODIF, A.CODIF_SOCIO");
    });
    // Runs the checks on the whole selection and prepares the counts that the mapping reads. The
    // table of counts is held by a shared pointer captured in both functions, so what is filled
    // here is what the mapping sees, even if the writer is copied.
    e.aoAbrir = [socios, er011, jaEnviados](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        // Only the immediate-send load chooses by bids, so only there are the bidders checked as a
        // group.
        if (er011 && imediato(rod))
            verificarSociosDasLicitacoes(m);
        // Partners the court already has are not sent again (the query leaves them out);
        // the layouts that say so name each of them.
        if (jaEnviados)
            avisarSociosJaEnviados(m);
        // Emptied before the early return so that counts of a previous opening are not mixed with
        // this one. Without the rule the table stays empty, which does no harm because the mapping
        // tests the same flag first.
        socios->clear();
        if (!er011)
            return;
        // Counts all the partners of each limited company, including those already sent, which the
        // main query omits. A firm with two partners, one of them sent before, has a count of 2
        // and raises no finding although only one row goes out.
        const TResultadoConsulta contagem = m.Base().Consultar(
            QStringLiteral("SELECT S.CODIF, COUNT(*) FROM DESFOR_SOCIOS S INNER JOIN DESFOR D ON D.PK_DESFOR = S.FK_CODIF "
                           "WHERE ")
            + ehLimitada(QStringLiteral("D.TIPO_EMPRESA_TCE")) + rod.FiltraDB(QStringLiteral("D"))
            + QStringLiteral(" GROUP BY S.CODIF"));
        for (const QVariantList& l : contagem.linhas)
            socios->insert(TextoDoValor(l.value(0)).trimmed(), TextoDoValor(l.value(1)).toInt());
    };
    // Writes one row for each pair of firm and partner; as with suppliers, findings do not keep
    // the row from being appended.
    e.mapear = [socios, er011](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int linha = m.Geral().RecNo();
        // Trimmed because the counts are stored under trimmed codes: a code padded with spaces
        // would not be found, would count as 0 and would wrongly raise .00005.
        const QString n = texto(m, "CODIF").trimmed();
        const QString s = texto(m, "CODIF_SOCIO").trimmed();
        // Begins with the parenthesis that closes "(Código: " in each message below.
        const QString vazio = QStringLiteral(") não pode ser vazio");
        if (EmBranco(texto(m, "CG_IDENTIFICACAO")))
            RegistrarAchado(m, achados(), TagSocio + QStringLiteral(".00001"),
                            QStringLiteral("CPF/CNPJ do Fornecedor (Código: ") + n + vazio, linha);
        // Here and for the name the code shown is the partner's, because the partner's own
        // supplier record is the one to correct.
        if (EmBranco(texto(m, "CGS_IDENTIFICACAO")))
            RegistrarAchado(m, achados(), TagSocio + QStringLiteral(".00002"),
                            QStringLiteral("CPF/CNPJ do Fornecedor (Código: ") + s + vazio, linha);
        if (EmBranco(texto(m, "CGS_NOME")))
            RegistrarAchado(m, achados(), TagSocio + QStringLiteral(".00003"),
                            QStringLiteral("Nome do Fornecedor (Código: ") + s + vazio, linha);
        // Padding to two digits, "2" to "02", must agree with the SQL that chose the firms to
        // count; a firm taken as limited here but not there would read as 0. QHash::value gives 0
        // for an absent code. The finding repeats for each partner row of the firm, so a firm with
        // a single partner has it once.
        if (er011 && ZerosAEsquerda(texto(m, "TIPO_EMPRESA_TCE").trimmed(), 2) == QLatin1String("02") && socios->value(n) < 2)
            RegistrarAchado(
                m, achados(), TagSocio + QStringLiteral(".00005"),
                QStringLiteral("Para o APLIC, conforme validação ER011, para o Fornecedor (Código: ") + n
                    + QStringLiteral(") é necessário informar pelo menos DOIS sócios, quando o Tipo da Empresa é LTDA"),
                linha);
        // The board's date as day/month/year whatever the workstation's locale.
        const QVariant valorJunta = m.Geral().Valor(QStringLiteral("CGS_DATAJUNTACOMERCIAL"));
        // The column may arrive as a date with time or as a date, and only the day is wanted. A
        // null value becomes an invalid date and is sent as empty text.
        const QDate junta = valorJunta.typeId() == QMetaType::QDateTime ? valorJunta.toDateTime().date() : valorJunta.toDate();
        const int r = saida.appendRow();
        // Formatted by the same function as in the supplier row, so that the firm's document has
        // the same text in both tables.
        Definir(saida, r, "CG_Identificacao", FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO")));
        Definir(saida, r, "CGS_Identificacao", FormatarCnpjCpf(texto(m, "CGS_IDENTIFICACAO")));
        Definir(saida, r, "CGS_DataJuntaComercial",
                junta.isValid() ? junta.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        Definir(saida, r, "CGS_Nome", texto(m, "CGS_NOME"));
        Definir(saida, r, "CGS_Nacionalidade", texto(m, "CGS_NACIONALIDADE"));
    };
    return e;
}

// Ties each tag to a function that builds its writer on demand for the round of the services it
// receives. Both keep a copy of parametros, so the caller's object need not outlive this call.
void RegistrarEscritoresCadastro(TRegistroEscritores& registro, const TParametrosCadastro& parametros)
{
    registro.Registrar(Tag, [parametros](TServicosEscrita& m) { return EscritorCadastroGeral(m.Rodada(), parametros); });
    registro.Registrar(TagSocio,
                       [parametros](TServicosEscrita& m) { return EscritorCadastroGeralSocio(m.Rodada(), parametros); });
}
