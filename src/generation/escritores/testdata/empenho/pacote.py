# The court's data packet as text, for the hand-typed expected files of the
# fixtures below this folder: packet(folder, subfolder, name, fields, rows).
import os
def esc(v):
    return v.replace('&','&amp;').replace('<','&lt;').replace('>','&gt;').replace('"','&quot;')
def packet(pasta_base, pasta, nome, campos, linhas):
    s = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS>'
    for n, t in campos:
        if t == 'i':
            s += '<FIELD attrname="%s" fieldtype="i4"/>' % n
        else:
            s += '<FIELD attrname="%s" fieldtype="string" WIDTH="%d"/>' % (n, t)
    s += '</FIELDS><PARAMS/></METADATA><ROWDATA>'
    for l in linhas:
        s += '<ROW'
        for n, t in campos:
            if l.get(n):
                s += ' %s="%s"' % (n, esc(l[n]))
        s += '/>'
    s += '</ROWDATA></DATAPACKET>'
    os.makedirs(os.path.join(pasta_base, pasta), exist_ok=True)
    open(os.path.join(pasta_base, pasta, nome + '.XML'), 'w', encoding='utf-8').write(s)
