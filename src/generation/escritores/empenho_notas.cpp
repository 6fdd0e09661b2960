// The invoices of the month's liquidations (their PDFs copied beside the run's files)
// with the check of an NF-e key, and the receipts of occasional payments with their discounts.
#include "generation/escritores/empenho.h"

#include "generation/escritores/cadastrolido.h"
#include "generation/escritores/comum.h"
#include "generation/escritores/empenho_comum.h"

#include "app/shared/funcoes.h"
#include "app/shared/pastas.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

using namespace empenho;

// ---- NOTA_FISCAL ---------------------------------------------------------------------

QString ValidarChaveNFe2(const QString& chave, const QDate& hoje)
{
    const QString cr = QStringLiteral("\r");
    const auto aspas = [](const QString& t) -> QString { return QLatin1Char('\'') + t + QLatin1Char('\''); };
    if (chave.size() != 44)
        return QStringLiteral("Chave da NF-e precisa conter 44 caracteres. ") + cr + QStringLiteral("Esta Contem: ")
               + aspas(QString::number(chave.size()));
    static const QStringList estados
        = QStringLiteral("11,12,13,14,15,16,17,21,22,23,24,25,26,27,28,29,31,32,33,35,41,42,43,50,51,52,53")
              .split(QLatin1Char(','));
    if (!estados.contains(chave.mid(0, 2)))
        return QStringLiteral("O Código UF informado na chave de acesso é inválido.") + cr + QStringLiteral("Código: ")
               + aspas(chave.mid(0, 2));
    static const QStringList meses = QStringLiteral("01,02,03,04,05,06,07,08,09,10,11,12").split(QLatin1Char(','));
    // A key issued in a later year than today's cannot be right.
    if (!meses.contains(chave.mid(4, 2)) || chave.mid(2, 2) > hoje.toString(QStringLiteral("yy")))
        return QStringLiteral("A Data de Emissão informada na chave de acesso é inválida.") + cr + QStringLiteral("Código: ")
               + aspas(chave.mid(2, 4));
    if (chave.mid(20, 2) != QLatin1String("55"))
        return QStringLiteral("O Modelo da Nota Fiscal é inválida.") + cr + QStringLiteral("Código: ")
               + aspas(chave.mid(20, 2));
    // Modulo 11 over the first 43 digits, weights 2 to 9 from the 43rd backwards. A
    // key that is not 44 digits once its blanks are gone has no valid check digit.
    const QString digitos = RemoveEspacos(chave);
    const QString textoDigito = QStringLiteral("O Digito Verificador da Chave NF-e é inválido.");
    if (digitos.size() != 44)
        return textoDigito;
    for (const QChar c : digitos)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return textoDigito;
    int soma = 0;
    for (int i = 0; i < 43; ++i)
        soma += (digitos.at(i).unicode() - '0') * (2 + (42 - i) % 8);
    const int resto = soma % 11;
    const int digito = resto < 2 ? 0 : 11 - resto;
    if (digitos.at(43).unicode() - '0' != digito)
        return textoDigito;
    return QString();
}

namespace {

// An entry of a folder whose name differs from `nome` only in letter case (the
// suite writes its folders and files in any case); `nome` itself when none.
QString entradaNaPasta(const QString& pasta, const QString& nome)
{
    if (QFileInfo::exists(pasta + nome))
        return nome;
    const QStringList entradas = QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entradas)
        if (e.compare(nome, Qt::CaseInsensitive) == 0)
            return e;
    return nome;
}

// The folder of the invoices' PDFs: NOTAS in the suite's data folder.
QString pastaNotas(const TServicosEscrita& m)
{
    QString dados = m.Ambiente().pastaDados;
    if (dados.isEmpty()) {
        try {
            dados = orvek::pastas::RetornaDiretorio(QStringLiteral("D"));
        } catch (const std::exception& e) {
            throw ErroGeracao(QStringLiteral("Não foi possível localizar a pasta de dados, onde ficam os PDFs das notas "
                                             "fiscais (pasta NOTAS): %1")
                                  .arg(QString::fromStdString(e.what())));
        }
    }
    // Without a data folder no PDF is looked for in the working folder: none is found.
    if (dados.isEmpty())
        return QString();
    if (!dados.endsWith(QLatin1Char('/')) && !dados.endsWith(QLatin1Char('\\')))
        dados += QLatin1Char('/');
    return dados + entradaNaPasta(dados, QStringLiteral("NOTAS")) + QLatin1Char('/');
}

// A PDF name is a plain file name: no folder, no way out of the notes folder.
bool nomeArquivoSimples(const QString& nome)
{
    return !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\')) && !nome.contains(QLatin1Char(':'))
           && !nome.contains(QLatin1String(".."));
}

// The month's invoices read without their creditors (the query's CODIF_NOTA and DB_NOTA, the
// order's keys DATAE_NOTA, EMP_NUMERO, LIQ_NUMERO and PK_NOTA) and handed to the next opening of
// the file's query with each one's tax number (CG_IDENTIFICACAO, in place of CODIF_NOTA) from
// one read of the partition's creditors, where that gives the query's rows in its order: every
// creditor code of the month has one tax number (an invoice of a code without a creditor row is
// no row of the query; one of two could be either of two rows) and no two invoices tie on the
// order. The query's DISTINCT of the creditors, their sort and hash join are then not done;
// else the query runs as written.
void lerNotasComCredorEmMemoria(TServicosEscrita& m, const QString& semCredor, const QVariantList& p)
{
    auto lidas = std::make_shared<TResultadoConsulta>(m.Base().Consultar(semCredor, p));
    if (lidas->linhas.isEmpty()
        || PodemEmpatarNaOrdem(*lidas, {QStringLiteral("DATAE_NOTA"), QStringLiteral("EMP_NUMERO"),
                                        QStringLiteral("LIQ_NUMERO"), QStringLiteral("PK_NOTA")}))
        return;
    // Each code's tax numbers as they stand, told apart by every character (blanks and case too,
    // which the DISTINCT might take for one): a code with two leaves the rows to the query.
    // A creditor row without a code is joined by no invoice, as the engine's NULL is by none.
    QHash<QString, QList<QVariant>> credores;
    for (const QList<QVariant>& l : lerFornecedores(m)) { // CODIF, INSMF, DB, MATRICULA
        if (l.at(0).isNull() || !l.at(0).isValid())
            continue;
        QList<QVariant>& numeros = credores[chave({TextoDoValor(l.at(0)), TextoDoValor(l.at(2))})];
        const QVariant& numero = l.at(1);
        const bool nulo = numero.isNull() || !numero.isValid();
        if (std::none_of(numeros.cbegin(), numeros.cend(), [&](const QVariant& v) {
                return (v.isNull() || !v.isValid()) ? nulo : !nulo && TextoDoValor(v) == TextoDoValor(numero);
            }))
            numeros.append(numero);
    }
    const int codigo = colunaDaConsulta(lidas->colunas, QStringLiteral("CODIF_NOTA"));
    const int db = colunaDaConsulta(lidas->colunas, QStringLiteral("DB_NOTA"));
    QList<QList<QVariant>> linhas;
    linhas.reserve(lidas->linhas.size());
    for (QList<QVariant>& l : lidas->linhas) {
        const QVariant& c = l.at(codigo);
        const QVariant& d = l.at(db);
        if (c.isNull() || !c.isValid() || d.isNull() || !d.isValid())
            continue;
        const auto it = credores.constFind(chave({TextoDoValor(c), TextoDoValor(d)}));
        if (it == credores.cend())
            continue;
        if (it->size() != 1)
            return;
        l[codigo] = it->first();
        linhas.append(std::move(l));
    }
    lidas->colunas[codigo] = QStringLiteral("CG_IDENTIFICACAO");
    lidas->linhas = std::move(linhas);
    entregarLinhas(m, std::move(*lidas));
}

} // namespace

TEscritorTabela EscritorNotaFiscal(const TServicosEscrita&, const TParametrosEmpenho& parametros)
{
    TEscritorTabela e
        = escritorTabela(QStringLiteral("NOTA_FISCAL"),
                         parametros.layoutNotaFiscal.isEmpty() ? LayoutNotaFiscal() : parametros.layoutNotaFiscal);
    Q_ASSERT(!parametros.modelosNotaServico.isEmpty());
    // The number keeps as many characters as the layout's field has.
    const int largura = CampoDoLeiaute(e.campos, QStringLiteral("NTFSC_Numero")).width;
    // The notes folder, found when the first PDF is looked for.
    auto notas = std::make_shared<std::optional<QString>>();
    // The file's query; without `comCredor`, the creditor's tax number is left to the program
    // (the commitment's creditor CODIF_NOTA and partition DB_NOTA), with the order's keys
    // (DATAE_NOTA, PK_NOTA).
    const auto consulta = [parametros](const TContextoRodada& rod, QVariantList& p, bool comCredor) -> QString {
        QStringList marcas;
        for (const QString& modelo : parametros.modelosNotaServico) {
            marcas << QStringLiteral("?");
            p << modelo;
        }
        // The liquidation's document is read as the liquidation file reads it (documentoComCaixa):
        // a liquidation sent as of an invoice sends its invoice.
        return QStringLiteral("SELECT D.EMPRESA, D.ORGAO AS ORG_CODIGO, D.UNIDADE AS UNOR_CODIGO, C.NEMPG AS EMP_NUMERO, "
                              "EXTRACT(YEAR FROM C.DATAE) AS ANOEMPENHO, B.NUMSUB AS LIQ_NUMERO, "
                              "EXTRACT(YEAR FROM B.DATAE) AS ANOLIQUIDACAO, ")
               + (comCredor ? QStringLiteral("E.INSMF AS CG_IDENTIFICACAO, ")
                            : QStringLiteral("C.CODIF AS CODIF_NOTA, C.DB AS DB_NOTA, B.DATAE AS DATAE_NOTA, "
                                             "A.PK_NOTA AS PK_NOTA, "))
               + QStringLiteral("COALESCE(A.SERIE, 'NC') AS NTFSC_SERIE, A.NOTA AS NTFSC_NUMERO, A.DTLAN AS NTFSC_DATANOTA, "
                                "A.VALOR AS NTFSC_VALORNOTA, A.VALOR AS NTFSC_VALORLIQUIDO, "
                                "CAST(SUBSTRING(C.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS NTFSC_OBJETO, "
                                "CASE WHEN UPPER(A.MODELO_NF) IN (")
               + marcas.join(QStringLiteral(", "))
               + QStringLiteral(") THEN 2 WHEN UPPER(A.MODELO_NF) = 'NF-E (ICMS)' THEN 55 ELSE 1 END AS NTFSC_MODELO, "
                                "A.COD_VERIF_ISS, A.NFE_CHAVE_ACESSO, A.NUMERO_COMPROV, A.NOTAFISCAL_PDF FROM NOTA A "
                                "INNER JOIN VIEWLIQ B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB AND B.DB = A.DB "
                                "INNER JOIN DESPES C ON C.PKEMP = B.PKEMP AND C.DB = B.DB "
                                "INNER JOIN DESDIS D ON D.FICHA = C.FICHA + 0 AND D.DB = C.DB ")
               + (comCredor
                      // A creditor registered twice under one code with one tax number is one
                      // person: its invoice once, not its value twice.
                      ? QStringLiteral("INNER JOIN (SELECT DISTINCT E0.CODIF, E0.DB, E0.INSMF FROM DESFOR E0")
                            + rod.FiltraDB(QStringLiteral("E0"), QStringLiteral("WHERE"))
                            + QStringLiteral(") E ON E.CODIF = C.CODIF AND E.DB = C.DB ")
                      : QString())
               + QStringLiteral("WHERE A.NOTA <> '000000000000' AND D.EXTRA = 'N' AND B.VADEM > 0 AND ")
               + documentoNomeia(QStringLiteral("B.DOC"), QStringLiteral("NOTA FISCAL"), parametros.documentoComCaixa)
               + QStringLiteral(" AND ") + mesDoExercicio(rod, QStringLiteral("B.DATAE"), p)
               + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY B.DATAE, C.NEMPG, B.NUMSUB, A.PK_NOTA");
    };
    definirConsulta(e,
                    [notas, consulta](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                      QVariantList& p) -> QString {
                        notas->reset();
                        QVariantList pSemCredor;
                        lerNotasComCredorEmMemoria(m, consulta(rod, pSemCredor, false), pSemCredor);
                        return consulta(rod, p, true);
                    });
    e.mapear = [notas, parametros, largura](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m,
                                            DataPacket& saida) {
        const int linha = m.Geral().RecNo();
        arq.cpfCnpj = FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO"));
        const QString empenho = texto(m, "EMP_NUMERO");
        const QString liquidacao = texto(m, "LIQ_NUMERO");
        const QString nota = texto(m, "NTFSC_NUMERO");
        const QString modelo = texto(m, "NTFSC_MODELO").trimmed();
        const bool nfe = modelo == QLatin1String("55");
        QString pdf = texto(m, "NOTAFISCAL_PDF");
        const bool comData = !texto(m, "NTFSC_DATANOTA").trimmed().isEmpty();
        // 2: date and PDF; the PDF goes beside the run's files. A name that would lead
        // out of the notes folder, or into another folder, is refused whatever the row's
        // other checks, and never sent (an NF-e with a date sends no name anyway).
        const bool nomeRecusado = !pdf.isEmpty() && !(nfe && comData) && !ProblemaNomeArquivo(pdf).isEmpty();
        if (nomeRecusado) {
            RegistrarAchado(m, AchadosEmpenho(), CodigoNomePdfRecusado,
                            QStringLiteral("Nome do Arquivo PDF da Nota Fiscal \"") + pdf
                                + QStringLiteral("\" recusado: o nome contém pasta ou caminho (Empenho/Nº da NF: ") + empenho
                                + QLatin1Char('/') + nota + QLatin1Char(')'),
                            linha);
            pdf.clear();
        }
        if (!comData) {
            RegistrarAchado(
                m, AchadosEmpenho(), QStringLiteral("NOTA_FISCAL.00005"),
                QStringLiteral("Data da Nota Fiscal não pode ser vazia (Empenho n.º ") + empenho + QLatin1Char(')'), linha);
        } else if (!nfe && !nomeRecusado) {
            const QString empenhoNota = empenho + QLatin1Char('/') + nota;
            if (pdf.isEmpty())
                RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("NOTA_FISCAL.00002"),
                                QStringLiteral("Arquivo PDF da Nota Fiscal não foi informado (Empenho/Liq/Nº da NF: ")
                                    + empenho + QLatin1Char('/') + liquidacao + QLatin1Char('/') + nota + QLatin1Char(')'),
                                linha);
            else if (!pdf.startsWith(QLatin1String("NTFS")) || !nomeArquivoSimples(pdf))
                RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("NOTA_FISCAL.00003"),
                                QStringLiteral("Nome do Arquivo PDF da Nota Fiscal não esta de acordo com o Layout do TCE-MT "
                                               "(Empenho/Nº da NF: ")
                                    + empenhoNota + QLatin1Char(')'),
                                linha);
            else {
                if (!notas->has_value())
                    *notas = pastaNotas(m);
                const QString pasta = **notas;
                const QString origem = pasta.isEmpty() ? QString() : QString(pasta + entradaNaPasta(pasta, pdf));
                if (origem.isEmpty() || !QFileInfo(origem).isFile())
                    RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("NOTA_FISCAL.00004"),
                                    QStringLiteral("Não foi encontrado no Caminho \"") + pasta + pdf
                                        + QStringLiteral("\" o Arquivo PDF da Nota Fiscal. (Empenho/Nº da NF: ")
                                        + empenhoNota + QLatin1Char(')'),
                                    linha);
                else if (!m.CopiarParaSaida(origem, rod.pastaSaida + pdf))
                    RegistrarAchado(m, AchadosEmpenho(), CodigoCopiaPdf,
                                    QStringLiteral("Não foi possível copiar o Arquivo PDF da Nota Fiscal \"") + origem
                                        + QStringLiteral("\" para \"") + rod.pastaSaida + pdf
                                        + QStringLiteral("\". (Empenho/Nº da NF: ") + empenhoNota + QLatin1Char(')'),
                                    linha);
            }
        } else {
            pdf.clear();
        }
        // 3: the service invoice's verification code
        QString verificacao;
        if (modelo == QLatin1String("2"))
            verificacao = RemoveEspacos(texto(m, "COD_VERIF_ISS")).isEmpty() ? QStringLiteral("NÃO POSSUI")
                                                                             : texto(m, "COD_VERIF_ISS");
        // 4: the NF-e's access key
        QString chave;
        if (nfe) {
            const QString empenhoLiq
                = QStringLiteral("(Empenho n.º ") + empenho + QStringLiteral("/Liq: ") + liquidacao + QLatin1Char(')');
            chave = texto(m, "NFE_CHAVE_ACESSO");
            if (parametros.chaveNfeEmBrancoAusente && EmBranco(chave))
                chave.clear();
            if (chave.isEmpty())
                RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("NOTA_FISCAL.00001"),
                                QStringLiteral("Número da NF-e não pode ser vazio ") + empenhoLiq, linha);
            else if (const QString erro
                     = parametros.validarChaveNfe ? ValidarChaveNFe2(chave, QDate::currentDate()) : QString();
                     !erro.isEmpty())
                RegistrarAchadoDeTitulo(m, AchadosEmpenho(), CodigoChaveNfe, TituloChaveNfe,
                                        erro + QLatin1Char(' ') + empenhoLiq, linha);
        }
        // 5: the invoice number keeps its last characters the layout has room for
        const QString numero = nota.trimmed();
        const QString numeroNota = numero.size() > largura           ? numero.right(largura)
                                   : parametros.numeroNotaCompletado ? ZerosAEsquerda(numero, largura)
                                                                     : numero;
        const int r = saida.appendRow();
        Definir(saida, r, QStringLiteral("CG_Identificacao"), arq.cpfCnpj);
        definirOrgaoUnidadeEmpenho(m, saida, r, empenho, texto(m, "ANOEMPENHO"));
        Definir(saida, r, QStringLiteral("LIQ_Numero"),
                numeroAno(m, liquidacao, texto(m, "ANOLIQUIDACAO"), QStringLiteral("liquidação")));
        Definir(saida, r, QStringLiteral("NTFSC_Numero"), numeroNota);
        Definir(saida, r, QStringLiteral("NTFSC_Serie"), texto(m, "NTFSC_SERIE"));
        Definir(saida, r, QStringLiteral("NTFSC_Modelo"), I(m, formatado(m, QStringLiteral("I"), modelo, 0), "NTFSC_Modelo"));
        Definir(saida, r, QStringLiteral("NTFSC_NumeroNFE"), chave);
        Definir(saida, r, QStringLiteral("NTFSC_NumComprovanteSEFAZMT"), texto(m, "NUMERO_COMPROV"));
        Definir(saida, r, QStringLiteral("NTFSC_CodVerificacaoNFISS"), verificacao);
        Definir(saida, r, QStringLiteral("NTFSC_DataNota"),
                formatado(m, QStringLiteral("D"), texto(m, "NTFSC_DATANOTA").trimmed(), 0, "NTFSC_DataNota"));
        Definir(saida, r, QStringLiteral("NTFSC_Objeto"), texto(m, "NTFSC_OBJETO"));
        Definir(saida, r, QStringLiteral("NTFSC_ValorDesconto"), QStringLiteral("0.00"));
        Definir(saida, r, QStringLiteral("NTFSC_ValorNota"),
                formatado(m, QStringLiteral("V"), texto(m, "NTFSC_VALORNOTA"), 2, "NTFSC_ValorNota"));
        Definir(saida, r, QStringLiteral("NTFSC_ValorLiquido"),
                formatado(m, QStringLiteral("V"), texto(m, "NTFSC_VALORLIQUIDO"), 2, "NTFSC_ValorLiquido"));
        Definir(saida, r, QStringLiteral("NTFSC_NomeArqPDF"), pdf);
    };
    return e;
}

// ---- RECIBO_PAGTO_EVENTUAL and DESCONTO_RECIBO_PAGTO_EVENTUAL -------------------------

namespace {

// The receipts' court number: characters 3 to 12 of the invoice-table number.
const QString NumeroRecibo = QStringLiteral("SUBSTRING(N.NOTA FROM 3 FOR 10) AS RPGPS_NUMERO");

// Whether a liquidation of the month is paid by a receipt (its document names one) with a
// receipt row of one of its sub-commitments: every row of both receipt files is one of
// those. Most months have none, and their queries read the year's commitments and
// creditors whole (the category names' keys, the tax numbers) before they find that out;
// this finds it from the month's liquidations by the date's index. Both files ask it: inside
// the run's transaction, whose view of the tables the run never writes stays as it began, the
// second finds the first's answer (by the look-up's text and values).
bool haReciboNoMes(TServicosEscrita& m, bool comCaixa)
{
    QVariantList p;
    const QString sql
        = QStringLiteral("SELECT FIRST 1 1 FROM VIEWLIQ L "
                         "INNER JOIN DESSUB S ON S.PKEMP = L.PKEMP AND S.NUMLIQ = L.NUMSUB AND S.DB = L.DB "
                         "INNER JOIN NOTA N ON N.PKEMP = S.PKEMP AND N.NUMSUB = S.NUMSUB AND N.DB = S.DB WHERE ")
          + documentoNomeia(QStringLiteral("L.DOC"), QStringLiteral("RECIBO"), comCaixa) + QStringLiteral(" AND ")
          + mesDoExercicio(m.Rodada(), QStringLiteral("L.DATAE"), p) + m.Rodada().FiltraDB(QStringLiteral("L"));
    if (!m.Base().EmTransacaoRodada())
        return !primeiroValor(m, sql, p).isEmpty();
    QString chave = sql;
    for (const QVariant& v : std::as_const(p))
        chave += QChar(0x1f) + TextoDoValor(v);
    QHash<QString, bool>& respostas = m.GuardaDaRodada<QHash<QString, bool>>(QStringLiteral("empenho.haReciboNoMes"));
    if (const auto it = respostas.constFind(chave); it != respostas.cend())
        return *it;
    const bool ha = !primeiroValor(m, sql, p).isEmpty();
    respostas.insert(chave, ha);
    return ha;
}

// "FIRST 0 " (the query keeps its columns and reads no table) for a month without a receipt,
// whose file is then written without sending its query (semLinhasNoMes).
QString semRecibos(TServicosEscrita& m, bool comCaixa)
{
    return semLinhas(semLinhasNoMes(m, !haReciboNoMes(m, comCaixa)));
}

} // namespace

TEscritorTabela EscritorReciboPagtoEventual(const TServicosEscrita&, const TParametrosEmpenho& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("RECIBO_PAGTO_EVENTUAL"), LayoutReciboPagtoEventual());
    const QString elementos = parametros.reciboEventualComElemento34
                                  ? QStringLiteral("('30', '32', '34', '35', '36', '37', '38', '39', '40', '51', '52', '62')")
                                  : QStringLiteral("('30', '32', '35', '36', '37', '38', '39', '40', '51', '52', '62')");
    const bool comCaixa = parametros.documentoComCaixa;
    definirConsulta(
        e,
        [elementos, comCaixa](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                              QVariantList& p) -> QString {
            // The receipts of the month's liquidations of services and goods; the
            // description is the name of the commitment's category (its current one,
            // else the one it was carried with), one name per receipt: a category code
            // registered twice in the partition is one category, named by its first row.
            const auto categoria = [&](const QString& alias, const QString& coluna) -> QString {
                return juntarPrimeiroDoCadastro(rod, QStringLiteral("TABCATEC"), QStringLiteral("K0"),
                                                QStringLiteral("CATEC"), QStringLiteral("NOME"), QStringLiteral("C0"),
                                                coluna, alias, QStringLiteral("C.") + coluna, QStringLiteral("C.DB"));
            };
            QString sql
                = QStringLiteral("SELECT ") + semRecibos(m, comCaixa) + QStringLiteral("DISTINCT F.EMPRESA, ") + NumeroRecibo
                  + QStringLiteral(", E.INSMF AS CG_IDENTIFICACAO, F.ORGAO AS ORG_CODIGO, F.UNIDADE AS UNOR_CODIGO, "
                                   "C.NEMPG AS EMP_NUMERO, L.NUMSUB AS LIQ_NUMERO, EXTRACT(YEAR FROM C.DATAE) AS ANOEMPENHO, "
                                   "EXTRACT(YEAR FROM L.DATAE) AS ANOLIQUIDACAO, N.DTLAN AS RCPGTOEV_DATAEMISSAO, "
                                   "COALESCE(T1.NOME, T2.NOME) AS RCPGTOEV_DESCRICAO, N.VALOR AS RCPGTOEV_VALORBRUTO, "
                                   "N.VALOR AS RCPGTOEV_VALORLIQUIDO FROM VIEWLIQ L "
                                   "INNER JOIN DESPES C ON C.PKEMP = L.PKEMP AND C.DB = L.DB "
                                   "INNER JOIN DESSUB S ON S.PKEMP = L.PKEMP AND S.NUMLIQ = L.NUMSUB AND S.DB = L.DB "
                                   "INNER JOIN NOTA N ON N.PKEMP = S.PKEMP AND N.NUMSUB = S.NUMSUB AND N.DB = S.DB "
                                   "INNER JOIN DESFOR E ON E.CODIF = C.CODIF AND E.DB = C.DB "
                                   "LEFT JOIN DESDIS F ON F.FICHA = C.FICHA + 0 AND F.DB = C.DB ")
                  + categoria(QStringLiteral("T1"), QStringLiteral("CATEC"))
                  + categoria(QStringLiteral("T2"), QStringLiteral("CATEC_ANT")) + QStringLiteral(" WHERE F.EXTRA = 'N' AND ")
                  + documentoNomeia(QStringLiteral("L.DOC"), QStringLiteral("RECIBO"), comCaixa)
                  + QStringLiteral(" AND C.ELEMENTO IN ") + elementos;
            sql += CondicaoEntidadeDaRodada(rod, QStringLiteral("F.EMPRESA"), p);
            sql += QStringLiteral(" AND ") + mesDoExercicio(rod, QStringLiteral("L.DATAE"), p)
                   + rod.FiltraDB(QStringLiteral("L")) + QStringLiteral(" ORDER BY 6, 7, 2");
            return sql;
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int linha = m.Geral().RecNo();
        const QString recibo = texto(m, "RPGPS_NUMERO");
        const QString empenho = texto(m, "EMP_NUMERO") + QLatin1Char('/') + texto(m, "ANOEMPENHO");
        const QString emissao = formatado(m, QStringLiteral("D"), texto(m, "RCPGTOEV_DATAEMISSAO"), 0, "RCPGTOEV_DataEmissao");
        if (emissao == QLatin1String("00/00/0000"))
            RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("RECIBO_PAGTO_EVENTUAL.00001"),
                            QStringLiteral("Data de Emissão do Recibo: ") + recibo
                                + QStringLiteral(" é Obrigatório (Empenho: ") + empenho + QLatin1Char(')'),
                            linha);
        else if (emissao.mid(6, 4) != rod.anoTexto.trimmed())
            RegistrarAchado(m, AchadosEmpenho(), QStringLiteral("RECIBO_PAGTO_EVENTUAL.00002"),
                            QStringLiteral("Verifique o Ano da Data de Emissão (") + texto(m, "RCPGTOEV_DATAEMISSAO")
                                + QStringLiteral(") do Recibo (") + recibo + QStringLiteral(") na Liquidação do Empenho: ")
                                + empenho + QLatin1Char(')'),
                            linha);
        arq.cpfCnpj = FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO"));
        const int r = saida.appendRow();
        Definir(saida, r, QStringLiteral("RPGPS_Numero"), recibo);
        Definir(saida, r, QStringLiteral("CG_Identificacao"), arq.cpfCnpj);
        definirOrgaoUnidadeEmpenho(m, saida, r, texto(m, "EMP_NUMERO"), texto(m, "ANOEMPENHO"));
        Definir(saida, r, QStringLiteral("LIQ_Numero"),
                numeroAno(m, texto(m, "LIQ_NUMERO"), texto(m, "ANOLIQUIDACAO"), QStringLiteral("liquidação")));
        Definir(saida, r, QStringLiteral("RCPGTOEV_DataEmissao"), emissao);
        Definir(saida, r, QStringLiteral("RCPGTOEV_Descricao"), texto(m, "RCPGTOEV_DESCRICAO"));
        Definir(saida, r, QStringLiteral("RCPGTOEV_ValorBruto"),
                formatado(m, QStringLiteral("V"), texto(m, "RCPGTOEV_VALORBRUTO"), 2, "RCPGTOEV_ValorBruto"));
        Definir(saida, r, QStringLiteral("RCPGTOEV_ValorLiquido"),
                formatado(m, QStringLiteral("V"), texto(m, "RCPGTOEV_VALORLIQUIDO"), 2, "RCPGTOEV_ValorLiquido"));
    };
    return e;
}

TEscritorTabela EscritorDescontoReciboPagtoEventual(const TServicosEscrita&, const TParametrosEmpenho& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("DESCONTO_RECIBO_PAGTO_EVENTUAL"), LayoutDescontoReciboPagtoEventual());
    const bool comCaixa = parametros.documentoComCaixa;
    definirConsulta(
        e, [comCaixa](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The discounts withheld on settled payments of the month's receipts of
            // element 34.
            // The revenue's name by its code: a code registered twice in the partition is one
            // revenue, named by its first row, so its discounts are not sent twice.
            const QStringList chaves = {QStringLiteral("CH_CODIGO"), QStringLiteral("CH_DB")};
            const QString nomes
                = PrimeiroDeCada({QStringLiteral("CH_CODIGO"), QStringLiteral("CH_DB"), QStringLiteral("NOMRE")},
                                 QStringLiteral("R0.CODRE AS CH_CODIGO, R0.DB AS CH_DB, R0.NOMRE"),
                                 QStringLiteral("R0.CODRE, R0.DB"), QStringLiteral("R0.PK_RECTAB"),
                                 QStringLiteral("FROM RECTAB R0 WHERE R0.CODRE IS NOT NULL AND R0.DB IS NOT NULL")
                                     + rod.FiltraDB(QStringLiteral("R0")));
            const QString codigos = QStringLiteral("SELECT DISTINCT D0.CODRE AS CH_CODIGO, D0.DB AS CH_DB FROM RECDIS D0")
                                    + rod.FiltraDB(QStringLiteral("D0"), QStringLiteral("WHERE"));
            QString sql
                = QStringLiteral("SELECT ") + semRecibos(m, comCaixa) + QStringLiteral("F.EMPRESA, ") + NumeroRecibo
                  + QStringLiteral(", G.INSMF AS CG_IDENTIFICACAO, A.VALOR, R.NOMRE, "
                                   "COALESCE(D.TIPO_DESC_MT, '98') AS TDBG_CODIGO FROM DESCSUB A "
                                   "INNER JOIN SUBORD B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB AND B.DB = A.DB "
                                   "INNER JOIN ORDPAG C ON C.ORDPG = B.ORDPG AND C.DB = B.DB "
                                   "INNER JOIN RECDIS D ON D.FICHA = A.FICHA AND D.DB = A.DB "
                                   // The commitment found by its key from the month's rows
                                   // ("+ 0": without it the engine reads every commitment of
                                   // the year and looks its liquidations up by key).
                                   "INNER JOIN DESPES E ON E.PKEMP = B.PKEMP + 0 AND E.DB = B.DB "
                                   // A creditor registered twice under one code with one tax
                                   // number is one person: its discount once.
                                   "INNER JOIN (SELECT DISTINCT G0.CODIF, G0.DB, G0.INSMF FROM DESFOR G0")
                  + rod.FiltraDB(QStringLiteral("G0"), QStringLiteral("WHERE"))
                  + QStringLiteral(") G ON G.CODIF = E.CODIF AND G.DB = E.DB "
                                   "INNER JOIN DESDIS F ON F.FICHA = E.FICHA + 0 AND F.DB = E.DB "
                                   "INNER JOIN DESSUB H ON H.PKEMP = A.PKEMP AND H.NUMSUB = A.NUMSUB AND H.DB = A.DB "
                                   "INNER JOIN VIEWLIQ I ON I.PKEMP = H.PKEMP AND I.NUMSUB = H.NUMLIQ AND I.DB = H.DB "
                                   "INNER JOIN NOTA N ON N.PKEMP = H.PKEMP AND N.NUMSUB = H.NUMSUB AND N.DB = H.DB "
                                   "INNER JOIN ")
                  + LinhasOuNulas(chaves, {QStringLiteral("NOMRE")}, nomes, {}, codigos, {}, p) + QStringLiteral(" R ON ")
                  + JuncaoLinhasOuNulas(QStringLiteral("R"), chaves, {QStringLiteral("D.CODRE"), QStringLiteral("D.DB")})
                  + QStringLiteral(" WHERE C.COMP = 'S' AND A.VALOR >= 0 AND F.EXTRA = 'N' AND ")
                  // The liquidation's document read as the liquidation and receipt files read it.
                  + documentoNomeia(QStringLiteral("I.DOC"), QStringLiteral("RECIBO"), comCaixa)
                  + QStringLiteral(" AND E.ELEMENTO = '34'");
            sql += CondicaoEntidadeDaRodada(rod, QStringLiteral("F.EMPRESA"), p);
            sql += QStringLiteral(" AND ") + mesDoExercicio(rod, QStringLiteral("I.DATAE"), p)
                   + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 2, A.PK_DESCSUB");
            return sql;
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        arq.cpfCnpj = FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO"));
        const QString tipo = texto(m, "TDBG_CODIGO").trimmed().left(2);
        const int r = saida.appendRow();
        Definir(saida, r, QStringLiteral("CG_Identificacao"), arq.cpfCnpj);
        Definir(saida, r, QStringLiteral("RPGPS_Numero"), texto(m, "RPGPS_NUMERO"));
        if (tipo == QLatin1String("98")) {
            Definir(saida, r, QStringLiteral("TDBG_Codigo"), 98);
            Definir(saida, r, QStringLiteral("TDBG_Outro"), S(texto(m, "NOMRE"), 50));
        } else {
            Definir(saida, r, QStringLiteral("TDBG_Codigo"), I(m, S(tipo, 2), "TDBG_Codigo"));
        }
        Definir(saida, r, QStringLiteral("DRPGPS_Valor"),
                formatado(m, QStringLiteral("V"), texto(m, "VALOR"), 2, "DRPGPS_Valor"));
    };
    return e;
}
