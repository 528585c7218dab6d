// The filtered label's look: a solid body where the glyph is well covered and a dark rim where its edge fades.
// Colours are premultiplied.
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    float coverage = texture2D(u_texture, v_texCoord).a;
    float body = smoothstep(0.45, 0.75, coverage);
    vec3 rim = v_color.rgb * 0.35;
    gl_FragColor = vec4(mix(rim, v_color.rgb, body) * coverage, coverage * v_color.a);
}
